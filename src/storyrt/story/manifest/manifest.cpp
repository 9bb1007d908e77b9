/*
 * Writes the manifest as indented XML. `toXml` drives one `XmlWriter`, first through the chunks
 * and then through the machines with their states, and nested lambdas mirror the nesting of the
 * elements. Attribute values pass through `attribute`, which escapes them.
 */
#include "storyrt/story/manifest/manifest.hpp"

#include <fmt/core.h>

namespace storyrt {
namespace {

std::string attribute(std::string_view name, std::string_view value) {
    // The leading space lets attributes be joined to each other and to a tag name without
    // separators.
    auto text = fmt::format(" {}=\"", name);
    // Tabs and line breaks become references such as &#10;, because an XML parser would turn the
    // bare characters in an attribute into spaces. The unsigned cast keeps the bytes of UTF-8
    // letters, which may be negative as `char`, from becoming question marks.
    for (const char c : value) {
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '"': text += "&quot;"; break;
            case '\'': text += "&apos;"; break;
            case '\t':
            case '\n':
            case '\r': text += fmt::format("&#{};", static_cast<int>(c)); break;
            // XML has no form at all for the other control characters.
            default: text += static_cast<unsigned char>(c) < ' ' ? '?' : c;
        }
    }
    return text + '"';
}

/// Writes a line for each tag, indented by tabs.
class XmlWriter {
public:
    // Pads an empty string with tabs to the width `depth_`, so depth 2 gives two tabs.
    void line(std::string_view content) { text_ += fmt::format("{:\t>{}}{}\n", "", depth_, content); }

    template <class Content>
    void element(std::string_view name, std::string_view attributes, Content content) {
        // Neither argument is escaped here, so attributes must come from `attribute`.
        line(fmt::format("<{}{}>", name, attributes));
        ++depth_;
        content();
        --depth_;
        line(fmt::format("</{}>", name));
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
    int depth_ = 0;
};

void writeChunk(XmlWriter& xml, std::size_t id, const Manifest::Chunk& chunk) {
    // The ID is the chunk's index, which the states refer to in `ChunkID`.
    xml.element("Chunk", attribute("ID", std::to_string(id)), [&] {
        for (const auto& path : chunk) xml.line("<Resource" + attribute("Name", path) + "/>");
    });
}

void writeState(XmlWriter& xml, const Manifest::State& state, std::string_view minDuration) {
    auto attributes = attribute("Name", state.name) + attribute("Order", std::to_string(state.order));
    if (!minDuration.empty()) attributes += attribute("MinDuration", minDuration);
    xml.element("State", attributes, [&] {
        xml.element("Chunks", "", [&] { xml.line(fmt::format("<ChunkID>{}</ChunkID>", state.chunk)); });
        // Without a list the element is left out, whereas an empty list still writes an empty
        // `Transitions`.
        if (!state.destinations) return;
        xml.element("Transitions", "", [&] {
            for (const auto& dest : *state.destinations) xml.line("<Transition" + attribute("To", dest) + "/>");
        });
    });
}

void writeMachine(XmlWriter& xml, const Manifest::Machine& machine) {
    // An added state leads into the machine: for "door" it is "door_autoload", with order 0, chunk
    // 0 and one transition to the initial state.
    const Manifest::State autoload{.name = machine.name + "_autoload",
                                   .destinations = std::vector{machine.initialState}};
    xml.element("StateMachine", attribute("Name", machine.name) + attribute("Root", autoload.name), [&] {
        if (!machine.states) return;
        xml.element("States", "", [&] {
            writeState(xml, autoload, "0");
            for (const auto& state : *machine.states) {
                // A duration of 1.5 is written as 1.50. The empty string makes `writeState` leave
                // the attribute out.
                writeState(xml, state, state.minDuration ? fmt::format("{:.2f}", *state.minDuration) : "");
            }
        });
    });
}

}  // namespace

std::string Manifest::toXml() const {
    XmlWriter xml;
    xml.line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    xml.element("StoryManifest", "", [&] {
        xml.element("Chunks", "", [&] {
            for (std::size_t id = 0; id < chunks.size(); ++id) writeChunk(xml, id, chunks[id]);
        });
        xml.element("StateMachines", "", [&] {
            for (const auto& machine : machines) writeMachine(xml, machine);
        });
    });
    return xml.text();
}

}  // namespace storyrt
