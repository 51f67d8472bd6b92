// Prints a Protocol Buffers declaration of the messages named on the command line and of everything they hold, made
// from their field tables, so that another codec can read the same bytes.
#include "zarn/protocol/codec/field_table.h"
#include "zarn/protocol/framework_messages.h"

#include <fmt/format.h>

#include <set>

namespace {

using namespace Zarn;

void Declare(const MessageSchema& schema, std::set<std::string_view>& declared) {
    if (!declared.insert(schema.Name()).second) {
        return;
    }
    for (const MessageField& field : schema.Fields) {
        if (field.Type.Nested) {
            Declare(*field.Type.Nested, declared);
        }
    }
    fmt::print("message {} {{\n", schema.Name());
    for (const MessageField& field : schema.Fields) {
        const std::string_view type = field.Type.Nested ? field.Type.Nested->Name() : field.Type.Name;
        fmt::print("    {} {} {} = {};\n", field.Type.Repeated ? "repeated" : "optional", type, field.Name, field.Tag);
    }
    fmt::print("}}\n\n");
}

} // namespace

int main(int argc, char** argv) {
    fmt::print("// Made by pellmoor-proto from the field tables.\nsyntax = \"proto2\";\npackage peer;\n\n");
    // The codec's own structures for times and pairs.
    fmt::print("message ScaledTicks {{\n    optional sint64 Value = 1;\n    optional int32 Scale = 2;\n}}\n\n");
    fmt::print("message IntLongPair {{\n    optional int32 First = 1;\n    optional int64 Second = 2;\n}}\n\n");
    std::set<std::string_view> declared;
    for (int i = 1; i < argc; ++i) {
        bool found = false;
        for (const MessageSchema* schema : Protocol::FrameworkMessages()) {
            if (schema->Name() == argv[i]) {
                Declare(*schema, declared);
                found = true;
            }
        }
        if (!found) {
            fmt::print(stderr, "There is no message {}\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
