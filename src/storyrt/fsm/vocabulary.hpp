#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/fsm/bound_work.hpp"
#include "storyrt/fsm/parameter.hpp"

namespace storyrt {

/// A command or a condition: its form for the authoring tool, and its work. `Outcome` is what the work returns.
template <class Outcome>
class Declaration {
public:
    using Work = std::function<Outcome(const Call&)>;
    using Prepare = std::function<BoundWork<Outcome>(const Arguments&, const Scopes&, std::pmr::memory_resource&)>;

    Declaration(const Header& header, std::vector<Parameter> parameters, Work work, Prepare prepare);

    /// The `__ui` rows: a list of the header and then each parameter.
    const Value& ui() const { return ui_; }
    /// See `Header::immediate`.
    bool immediate() const { return immediate_; }

    Outcome operator()(const Call& call) const;
    /// The work for arguments that never change, as a state's definition gives them. Places that bind alike share it,
    /// whichever tables hold them. It refers to this declaration.
    BoundWork<Outcome> bind(const Arguments& arguments, const Scopes& variables,
                            std::pmr::memory_resource& memory) const;

private:
    Value ui_;
    bool immediate_;
    std::vector<Parameter> parameters_;
    Work work_;
    Prepare prepare_;
};

/// The commands, or the conditions, by key. Every key is added before the first state machine is made.
template <class Outcome>
class Declarations {
public:
    using Entry = Declaration<Outcome>;
    using Work = typename Entry::Work;
    using Entries = std::map<std::string, std::shared_ptr<const Entry>, std::less<>>;

    void add(std::string_view key, const Header& header, std::vector<Parameter> parameters, Work work);

    /// For what runs in every frame. `prepare(arguments, variables)` is called when a state that names the key is read:
    /// it reads the arguments, gives the names their slots in `variables`, and returns the work. Places that give the
    /// same arguments and slots share that work, whichever tables hold them, so it keeps only what it has read and the
    /// slots it was given.
    template <class Prepare>
    void addPrepared(std::string_view key, const Header& header, std::vector<Parameter> parameters, Prepare prepare) {
        Work unprepared = [prepare](const Call& call) { return prepare(call, call.variables())(call); };
        auto bind = [prepare](const Arguments& arguments, const Scopes& variables, std::pmr::memory_resource& memory) {
            return BoundWork<Outcome>(prepare(arguments, variables), memory);
        };
        insert(key, Entry(header, std::move(parameters), std::move(unprepared), std::move(bind)));
    }

    /// Makes `key` a second name of the entry under `original`.
    void alias(std::string_view key, std::string_view original);

    /// Null when there is none.
    const Entry* find(std::string_view key) const;
    /// In key order, aliases included.
    const Entries& all() const { return entries_; }

    /// Runs an entry on behalf of `caller`, with its state and action but with other arguments. An unknown key warns,
    /// and such calls nest only a few levels deep.
    Outcome call(std::string_view key, const Call& caller, std::span<const Value> arguments) const;

private:
    void insert(std::string_view key, Entry entry);

    Entries entries_;
};

using Commands = Declarations<void>;
using Conditions = Declarations<bool>;

/// Everything that state definitions can name.
struct Vocabulary {
    Commands commands;
    Conditions conditions;
};

/// The warning for a key that is not declared. Such a command does nothing, and such a condition holds.
std::string unknownKeyWarning(std::string_view key);

}  // namespace storyrt
