// SPDX-License-Identifier: GPL-3.0-or-later
// A main for a fuzz target without libFuzzer: feeds it every file of one
// corpus folder once, so its invariants are checked on the stored inputs by
// any compiler and on any system (the Windows build runs it under Wine).
//   replay_NAME CORPUS_FOLDER
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::directory_iterator files(argv[1], error);
    if (error) {
        std::cerr << argv[1] << ": " << error.message() << '\n';
        return 1;
    }
    int replayed = 0;
    for (const std::filesystem::directory_entry& file : files) {
        if (!file.is_regular_file())
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        if (!in) {
            std::cerr << file.path().string() << ": cannot be read\n";
            return 1;
        }
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        // libFuzzer never passes a null pointer, not even for an empty input.
        static const std::uint8_t nothing = 0;
        LLVMFuzzerTestOneInput(input.empty() ? &nothing : input.data(), input.size());
        ++replayed;
    }
    // An empty or mistyped folder must not pass as a clean replay.
    if (replayed == 0) {
        std::cerr << argv[1] << ": no inputs\n";
        return 1;
    }
    std::cout << replayed << " inputs replayed\n";
    return 0;
}
