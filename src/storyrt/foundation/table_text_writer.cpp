#include "storyrt/foundation/table.hpp"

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
        } else if (const auto* text = value.text()) {
            writeText(*text);
        } else {
            out_ += toText(value);
        }
    }

    void writeKey(const Value& key) {
        out_ += '[';
        writeValue(key);
        out_ += ']';
    }

    void writeTable(const Table& table) {
        if (status_) status_ = ancestry_.enter(table);
        if (!status_) return;
        out_ += '{';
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
        if (!table.empty()) out_.pop_back();
        out_ += '}';
        ancestry_.leave();
    }

    Result<std::string> finish() {
        if (!status_) return status_.failure();
        return std::move(out_);
    }

private:
    void writeText(std::string_view text) {
        const auto holds = [text](char c) { return text.find(c) != std::string_view::npos; };
        const char quote = holds('"') && !holds('\'') ? '\'' : '"';
        out_ += quote;
        for (const char c : text) {
            if (c == '\n' || c == '\\' || c == quote) out_ += '\\';
            out_ += c == '\n' ? 'n' : c;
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
    if (!text) return Failure{filename + ": " + text.failure().message};
    return replaceFile(filename, *text);
}

}  // namespace storyrt
