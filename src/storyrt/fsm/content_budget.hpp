#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storyrt/foundation/definition.hpp"

namespace storyrt {

/// How much of a story's content one reading may take, counted in entries of its tables and in the weight of its long
/// texts. A few tables that are shared many times over could describe more than memory holds: the readers below take
/// what they return from the budget, and return nothing once it is spent.
///
///     ContentBudget budget(log, "the state machines");
///     for (const Definition& state : budget.fields(states)) ...
///     if (budget.spent()) ...   // the content was cut, and one error said so
class ContentBudget {
public:
    static constexpr std::size_t maxEntries = 500'000;

    /// `what` names the content in the error: "PATH: WHAT have more than 500000 entries; the rest is left out".
    ContentBudget(const Log& log, std::string what, std::size_t limit = maxEntries)
        : log_(log), what_(std::move(what)), limit_(limit) {}

    /// The entries at the positions 1, 2, 3 ..., when the budget affords one unit for each.
    std::vector<Definition> items(const Definition& list);
    /// The entries under a name, when the budget affords them and what they hold one level down.
    std::vector<Definition> fields(const Definition& record);
    /// The texts of a list, when the budget affords the list and its texts.
    std::vector<std::string> texts(const Definition& list);

    /// Takes `entries` from the budget, on behalf of `definition`. False, from the first time that the budget does not
    /// suffice, which logs one error naming `definition`.
    bool afford(const Definition& definition, std::size_t entries);
    /// The same for what copying the definition's text costs.
    bool affordText(const Definition& definition);

    bool spent() const { return !exempt_ && taken_ > limit_; }
    std::size_t left() const { return spent() ? 0 : limit_ - taken_; }

    /// While it lasts, the budget takes nothing and refuses nothing: for the few fixed states that the runtime adds to
    /// every machine, which must be whole however much the content took.
    class Exemption {
    public:
        explicit Exemption(ContentBudget& budget) : budget_(budget), was_(std::exchange(budget.exempt_, true)) {}
        Exemption(const Exemption&) = delete;
        Exemption& operator=(const Exemption&) = delete;
        ~Exemption() { budget_.exempt_ = was_; }

    private:
        ContentBudget& budget_;
        bool was_;
    };

private:
    const Log& log_;
    std::string what_;
    std::size_t limit_;
    std::size_t taken_ = 0;
    bool exempt_ = false;
};

}  // namespace storyrt
