/*
 * Writes values as the text that the reader takes back. A `Writer` appends to one string and
 * recurses through nested tables, entering and leaving each in `Ancestry`, which refuses those
 * that hold themselves or pass its limits. The first refusal stays in `status_`, and `finish`
 * returns it in place of the unfinished text. Each call of the functions at the end uses a writer
 * of its own.
 */
#include "storyrt/foundation/table.hpp"

#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/ancestry.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"

namespace storyrt {
namespace {

/// Appends to one text. After a failure it enters no further table.
class Writer {
public:
    void writeValue(const Value& value) {
        if (const Table* table = value.table()) {
            writeTable(*table);
        } else if (const auto text = value.text()) {
            writeText(*text);
        } else if (const auto number = value.number()) {
            writeNumber(*number);
        } else {
            // Only nil and booleans get here.
            out_ += toText(value);
        }
    }

    void writeKey(const Value& key) {
        out_ += '[';
        writeValue(key);
        out_ += ']';
    }

    void writeTable(const Table& table) {
        // Enters only while nothing has failed, so a later table cannot replace the first failure.
        if (status_) status_ = ancestry_.enter(table);
        if (!status_) return;
        out_ += '{';
        // Items need no keys, since they stand in order from 1 and the reader counts the same way.
        for (const Value& item : table.items()) {
            writeValue(item);
            out_ += ',';
        }
        for (const auto& [key, value] : table.keyed()) {
            writeKey(key);
            out_ += '=';
            writeValue(value);
            out_ += ',';
        }
        // Each entry left a comma behind it, and the last one goes. In an empty table this would
        // remove the opening brace.
        if (!table.empty()) out_.pop_back();
        out_ += '}';
        ancestry_.leave();
    }

    Result<std::string> finish() {
        if (!status_) return status_.failure();
        // Moves the text out, so a writer can be finished once.
        return std::move(out_);
    }

private:
    /// As the expressions that a module would write, so that the text can be loaded as one.
    void writeNumber(double number) {
        if (std::isnan(number)) {
            out_ += "0/0";
        } else if (std::isinf(number)) {
            out_ += number < 0 ? "-math.huge" : "math.huge";
        } else {
            out_ += toText(number);
        }
    }

    /// Control characters are escaped, since a module cannot hold a line break inside a text.
    void writeText(std::string_view text) {
        const auto holds = [text](char c) { return text.find(c) != std::string_view::npos; };
        // `say "hi"` gets single quotes and no escapes. A text with both kinds of quotes gets
        // double ones, and its own double quotes are escaped.
        const char quote = holds('"') && !holds('\'') ? '\'' : '"';
        out_ += quote;
        for (const char c : text) {
            // A plain `char` may be signed, and bytes from 0x80 up would then be negative and pass
            // for control characters.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\n') {
                out_ += "\\n";
            } else if (byte < ' ' || byte == 0x7f) {
                // Padded to three digits, so that a digit after it stays apart: byte 1 before "2"
                // gives `\0012`.
                out_ += fmt::format("\\{:03d}", byte);
            } else {
                if (c == '\\' || c == quote) out_ += '\\';
                out_ += c;
            }
        }
        out_ += quote;
    }

    std::string out_;
    Ancestry ancestry_;
    Result<> status_;
};

}  // namespace

Result<std::string> table_text::tostring(const Table* table) {
    if (!table) return val_to_str(Value::nil());
    Writer writer;
    writer.writeTable(*table);
    return writer.finish();
}

Result<std::string> table_text::val_to_str(const Value& value) {
    Writer writer;
    writer.writeValue(value);
    return writer.finish();
}

Result<std::string> table_text::key_to_str(const Value& key) {
    Writer writer;
    writer.writeKey(key);
    return writer.finish();
}

Result<> serialize(const Table& table, const std::string& filename) {
    const auto text = table_text::tostring(&table);
    // Returns before the file is touched, so a table that cannot be written leaves the old file in
    // place.
    if (!text) return Failure{filename + ": " + text.failure().message};
    return replaceFile(filename, *text);
}

}  // namespace storyrt
