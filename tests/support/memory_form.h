/*
 * Implements engine::Form in memory so tests can check what the engine did: reads come from the
 * fields map, each write updates that map and is appended to writes, and each message box is
 * logged in order.
 */
#pragma once

#include "engine/form.h"

#include <map>
#include <string>
#include <vector>

namespace orvelle::test {

// A form held in memory: fields by name, every write and message box recorded in order.
class MemoryForm : public engine::Form {
public:
    struct MessageBox {
        std::string message;
        int style;
        std::optional<std::string> caption;
        bool hasOwner;
    };
    struct Write {
        std::string field;
        std::string text;
    };

    // A field never written reads as an empty string.
    std::string fieldText(std::string_view fieldName) const override {
        const auto it = fields.find(std::string(fieldName));
        return it == fields.end() ? std::string() : it->second;
    }
    void setFieldText(std::string_view fieldName, std::string_view text) override {
        fields[std::string(fieldName)] = std::string(text);
        writes.push_back({std::string(fieldName), std::string(text)});
    }
    // Always answers OK, so code that waits on the user's choice takes the OK path; of the owner,
    // only whether one was passed is kept.
    int showMessageBox(std::string_view message, int style, std::optional<std::string_view> caption,
                       std::optional<engine::OwnerWindow> owner) override {
        messageBoxes.push_back({std::string(message), style,
                                caption ? std::optional<std::string>(*caption) : std::nullopt,
                                owner.has_value()});
        return engine::kMessageBoxResultOk;
    }

    std::map<std::string, std::string> fields;
    std::vector<Write> writes;
    std::vector<MessageBox> messageBoxes;
};

} // namespace orvelle::test
