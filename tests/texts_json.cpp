// Writes the dialog's texts of texts.h as a JSON object, by name, into the
// file named, for the browser test, which checks the page against the same
// texts as the dialog tests.
#include "texts.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

// Builds a JSON string literal, surrounding quotes included. Bytes from 0x20 up, other than the
// quote and backslash, pass through unchanged, so text beyond ASCII must already be UTF-8 for the
// JSON to be valid.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // The cast keeps bytes above 0x7f, negative where char is signed, out of this branch.
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texts_json FILE\n");
        return 2;
    }
    const std::pair<const char *, const std::string &> texts[] = {
        {"invalid", text::invalid},
        {"base", text::base},
        {"exponent", text::exponent},
        {"value", text::value},
        {"energy_class", text::energy_class},
        {"choice", text::choice},
        {"number", text::number},
        {"first_city", text::first_city},
        {"second_city", text::second_city},
        {"temperature", text::temperature},
        {"winner", text::winner},
        {"menu_with_exit", text::menu_with_exit},
        {"menu_without_exit", text::menu_without_exit},
        {"goodbye", text::goodbye},
        {"invalid_option", text::invalid_option},
    };
    std::string json = "{";
    // Only the opening brace makes the size 1, so the first entry gets no comma before it.
    for (const auto &[name, value] : texts)
        json += std::string(json.size() > 1 ? ",\n " : "\n ") + quoted(name) + ": " + quoted(value);
    json += "\n}\n";
    std::FILE *file = std::fopen(argv[1], "wb");
    const bool written = file != nullptr && std::fputs(json.c_str(), file) >= 0;
    // fclose comes before the test of written, so that the file is closed even after a failed
    // fputs; buffered output may fail only here.
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "texts_json: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
