#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/fsm/variables.hpp"

namespace storyrt {

class FSM;
class FSMState;

/// No command or condition takes more.
constexpr std::size_t maxArguments = 16;

/// Where a command or condition is written: its entry in a state's definition, and what its path adds to the state's,
/// which is kept as long as the state is.
class CallPlace {
public:
    CallPlace(Value entry, const Definition& state, std::string_view rest)
        : entry_(std::move(entry)), state_(&state), rest_(rest) {}

    const Value& entry() const { return entry_; }
    /// Made for a warning: "def.Main.states.intro.actions[2].command".
    std::string path() const { return state_->path() + std::string(rest_); }
    /// Logs the warning "PATH: PROBLEM".
    void warn(std::string_view problem) const { Definition(entry_, path(), state_->log()).warn(problem); }

private:
    Value entry_;
    const Definition* state_;
    std::string_view rest_;
};

/// What a command or condition is called with from its place, and what reading its arguments has left behind.
class CallSite {
public:
    /// What reading the arguments leaves behind, for every later call from the site. Made when it is first needed,
    /// which few sites do: a warning, or a number read as a text.
    struct Remembered {
        std::bitset<maxArguments> reported;  ///< The arguments whose wrong kind has been warned of.
        std::map<std::size_t, std::string> numbersAsText;
    };

    /// `values` last as long as the site. `proxyDepth` counts the proxies that the call is made through.
    explicit CallSite(std::span<const Value> values, int proxyDepth = 0)
        : values_(values.data()), count_(static_cast<std::uint32_t>(values.size())), proxyDepth_(proxyDepth) {}
    /// The other is left without values.
    CallSite(CallSite&& other) noexcept
        : values_(std::exchange(other.values_, nullptr)),
          count_(std::exchange(other.count_, 0)),
          proxyDepth_(other.proxyDepth_),
          remembered_(std::move(other.remembered_)) {}
    CallSite& operator=(CallSite&&) = delete;

    std::span<const Value> values() const { return {values_, count_}; }
    int proxyDepth() const { return proxyDepth_; }
    Remembered& remembered() {
        if (!remembered_) remembered_ = std::make_unique<Remembered>();
        return *remembered_;
    }

private:
    // Sizes and counts of content fit in 32 bits, which keeps the count beside the depth.
    const Value* values_;
    std::uint32_t count_;
    int proxyDepth_;
    std::unique_ptr<Remembered> remembered_;
};

/// The arguments of a command or condition, by position from 0.
///
/// No reader throws. An argument that is left out or false gives the fallback. One of the wrong kind gives the fallback
/// too, and a warning with its path the first time that it is read. A prepared command reads them, but cannot keep
/// them, nor learn the place that they were read from: other tables may share what it prepares.
class Arguments {
public:
    Arguments(const CallPlace& place, CallSite& site) : place_(place), site_(site) {}
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    /// As the definition holds it; nil when it is left out.
    const Value& arg(std::size_t index) const {
        const auto values = site_.values();
        return index < values.size() ? values[index] : Value::nil();
    }
    /// Neither left out nor false.
    bool has(std::size_t index) const { return arg(index).present(); }
    /// A boolean as it is; `fallback` when it is left out, and with a warning when it is anything else.
    bool flag(std::size_t index, bool fallback = false) const;

    /// A text that reads as a number counts as that number, and the empty text as left out.
    std::optional<double> findNumber(std::size_t index) const;
    double number(std::size_t index, double fallback = 0) const { return findNumber(index).value_or(fallback); }
    int integer(std::size_t index, int fallback = 0) const { return toInt(number(index, fallback)); }
    /// From three arguments in a row.
    Vector3 vector3(std::size_t first, Vector3 fallback = {}) const;

    /// A number counts as its text. The view lasts as long as the call: a task needs a copy.
    std::optional<std::string_view> findText(std::size_t index) const;
    std::string_view text(std::size_t index, std::string_view fallback = {}) const {
        return findText(index).value_or(fallback);
    }

    /// Whether the readers can make that kind of it.
    bool reads(std::size_t index, Value::Kind kind) const;
    /// The same, with a warning when they cannot. `Parameter::required` does this before the work is called.
    bool require(std::size_t index, Value::Kind kind) const;

    /// Logs the warning "PATH: KEY: PROBLEM".
    void warn(std::string_view problem) const;

protected:
    /// The key and the argument list in the state's definition.
    const CallPlace& place() const { return place_; }
    const CallSite& site() const { return site_; }

private:
    /// Warns once for each argument, saying what is done instead.
    void report(std::size_t index, Value::Kind expected, std::string_view instead = "taking it as left out") const;

    const CallPlace& place_;
    CallSite& site_;
};

/// One run of a command or condition.
class Call : public Arguments {
public:
    Call(const CallPlace& place, CallSite& site, FSMState& state, const Scopes& variables, double actionTime)
        : Arguments(place, site), state_(state), variables_(variables), actionTime_(actionTime) {}

    /// It lasts as long as the call, across yields too. A task keeps a `Handle` to it, and to its machine.
    FSMState& state() const { return state_; }
    FSM& machine() const;
    const Scopes& variables() const { return variables_; }
    /// The `time` of the action that makes the call, in seconds; 0 for a transition.
    double actionTime() const { return actionTime_; }
    /// Where the call is made from.
    using Arguments::place;
    using Arguments::site;

private:
    FSMState& state_;
    const Scopes& variables_;
    double actionTime_;
};

}  // namespace storyrt
