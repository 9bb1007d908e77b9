/*
 * Makes an object's components, passes the engine's frame hooks on to them and carries events to
 * another object's components. The engine drives the whole set through a single hook component,
 * added with the first component that has a registered constructor. Hooks and events share
 * `forEachComponent`, which skips expired components and reports an exception without stopping the
 * pass.
 */
#include "storyrt/stage/component_set.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/stage/stage.hpp"
#include "storyrt/stage/story_object.hpp"

namespace storyrt {

Handle<Component> ComponentSet::addComponent(std::string name, const Definition& definition) {
    const auto node = owner_.node();
    if (!node) return {};

    const auto type = definition["type"].text("");
    const auto* construct = owner_.stage().componentTypes().find(type);
    if (!construct) {
        if (!node->offersComponent(type)) {
            definition["type"].warn(fmt::format("no component of the runtime or the engine is called \"{}\"", type));
        }
        node->addComponent(type, {});
    } else if (!std::exchange(hooked_, true)) {
        // `hooked_` keeps this to one hook for each set; a second would run every component twice
        // in a frame.
        node->addComponent(host::hookComponent, this);
    }

    const ComponentContext context{owner_.stage(), owner_, definition};
    auto component = construct ? (*construct)(context) : std::make_unique<Component>(context);
    component->classname_ = type;
    component->native_ = !construct;
    component->active = true;

    auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end())
        return entries_.emplace_back(Entry{std::move(name), std::move(component)}).component.get();
    // The new component takes over the old one's position, so if a pass is running and has not
    // reached that position, it calls the new one.
    entry->component->expire();
    replaced_.push_back(std::exchange(entry->component, std::move(component)));
    return entry->component.get();
}

Handle<Component> ComponentSet::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? nullptr : entry->component.get();
}

Handle<Component> ComponentSet::findComponentByType(std::string_view classname) const {
    for (const auto& [name, component] : entries_) {
        if (!component->native() && component->classInfo().isType({classname})) return component.get();
    }
    return {};
}

bool ComponentSet::sendEvent(StoryObject& target, Table& event) const {
    event.set("sender", owner_.name());
    bool consumed = false;
    // Once a component returns true, the `||` keeps the later ones from being called. One that
    // throws leaves `consumed` false, so the next is still offered the event.
    target.components().forEachComponent(
        [&](Component& component) { consumed = consumed || component.onEvent(event); });
    return consumed;
}

template <class Hook>
void ComponentSet::forEachComponent(Hook hook) {
    // By position, because a hook may add components; those wait for the next pass.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        // This refers to the component itself, not to its entry, because a hook that adds
        // components may move the entries.
        Component& component = *entries_[i].component;
        try {
            if (component.alive()) hook(component);
        } catch (const std::exception& error) {
            owner_.stage().reportFailure(component.def().path(), error);
        }
    }
}

void ComponentSet::onUpdate() {
    forEachComponent([](Component& component) {
        // The mark is set even while the component is inactive, so one that is activated after its
        // first pass gets updates but never `onStart`. The state is checked again below because
        // `onStart` may deactivate the component or destroy its object.
        if (!std::exchange(component.started_, true) && component.active) component.onStart();
        if (component.alive() && component.active) component.onUpdate();
    });
}

void ComponentSet::onLateUpdate() {
    // One that was made after this frame's update pass has not started yet.
    forEachComponent([](Component& component) {
        if (component.started_ && component.active) component.onLateUpdate();
    });
}

void ComponentSet::onDestroy() {
    forEachComponent([](Component& component) {
        if (component.active) component.onDestroy();
    });
    // This comes after the whole pass, since expired components are skipped and would miss their
    // `onDestroy`.
    expireAll();
}

void ComponentSet::expireAll() {
    for (const auto& entry : entries_) entry.component->expire();
}

}  // namespace storyrt
