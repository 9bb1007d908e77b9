/*
 * Charges entries to the limits that a `StateReader` keeps and turns a refused charge into an
 * exception.
 */
#include "storyrt/story/manifest/content_budget.hpp"

namespace storyrt {

// `globals_` and `broadcasts_` are declared before `context_`, so they are constructed first.
ContentBudget::ContentBudget(Environment& environment)
    : context_{environment.host, environment.log, environment.tasks, environment.vocabulary, globals_, broadcasts_} {}

void ContentBudget::spend(const Definition& where, std::size_t entries) {
    if (!reader_.afford(where, entries)) throw ContentTooLarge("the state machines pass the limits of the content");
}

}  // namespace storyrt
