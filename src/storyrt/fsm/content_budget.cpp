/*
 * Guards the readers of `Definition` with a running count. Each one works out the cost first and
 * asks `afford`, so that no list is built for content that the budget refuses.
 */
#include "storyrt/fsm/content_budget.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"

namespace storyrt {

std::vector<Definition> ContentBudget::items(const Definition& list) {
    const Table* table = list.table();
    return table && afford(list, table->items().size()) ? list.items() : std::vector<Definition>();
}

std::vector<Definition> ContentBudget::fields(const Definition& record) {
    // The weighing gets what is left as its limit, so it stops early on a huge table, yet with a
    // sum large enough for `afford` to refuse it.
    return record.table() && afford(record, weight(record.value(), 1, left())) ? record.fields()
                                                                               : std::vector<Definition>();
}

std::vector<std::string> ContentBudget::texts(const Definition& list) {
    return list.table() && afford(list, weight(list.value(), 1, left())) ? list.texts() : std::vector<std::string>();
}

bool ContentBudget::afford(const Definition& definition, std::size_t entries) {
    if (entries == 0 || exempt_) return true;
    if (spent()) return false;
    // Taken even when it does not fit, which keeps the budget spent and the error single. With a
    // limit of 10 and 7 taken, 3 more are granted; 4 make 11, which logs the error, and later
    // requests are refused above without one.
    taken_ += entries;
    if (!spent()) return true;
    log_.error(fmt::format("{}: {} have more than {} entries; the rest is left out", definition.path(), what_, limit_));
    return false;
}

bool ContentBudget::affordText(const Definition& definition) {
    return afford(definition, textWeight(definition.value()));
}

}  // namespace storyrt
