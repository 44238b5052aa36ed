// Arbitrary bytes through the text-file reader: lines, delimited fields and every item kind, in an
// order chosen by the input. No read may crash, and every read made before the end must consume
// at least one byte, so that reading a file to its end always terminates.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/run_fault.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first bytes (up to 8) choose the sequence of reads; the rest is the file.
    const std::size_t plan_size = (data[0] % 8) + 1 < size ? (data[0] % 8) + 1 : size;
    const std::string plan(reinterpret_cast<const char*>(data), plan_size);
    kv::TextFileReader reader(std::string(reinterpret_cast<const char*>(data + plan_size), size - plan_size));

    std::size_t step = 0;
    while (!reader.AtEnd()) {
        const std::size_t before = reader.Position();
        try {
            switch (static_cast<unsigned char>(plan[step % plan.size()]) % 6) {
                case 0: (void)reader.LineInput(); break;
                case 1: (void)reader.InputField(); break;
                case 2: (void)reader.ReadNumberItem(); break;
                case 3: (void)reader.ReadIntegerItem(); break;
                case 4: (void)reader.ReadTextItem(); break;
                default: (void)reader.ReadValueItem(); break;
            }
        } catch (const kv::RunFault&) {
            // Overflow of an Integer item: the line is used up all the same.
        }
        if (reader.Position() <= before) std::abort();  // a read that did not move on
        ++step;
    }
    // At the end every read reports so, and the forms with a target leave it alone.
    double number = 1.5;
    std::string text = "kept";
    if (reader.ReadNumberItem(number) || reader.InputField(text) || number != 1.5 || text != "kept") std::abort();
    return 0;
}
