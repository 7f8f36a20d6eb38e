// Byte strings written as hex words ("A2 A2 B4"); a word starting with '#' comments out
// the rest of its line.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes Hex(const std::string& text)
{
    Bytes out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word[0] == '#') {
            std::getline(in, word);
            continue;
        }
        out.push_back(std::uint8_t(std::stoul(word, nullptr, 16)));
    }
    return out;
}

#ifdef TEST_DATA_DIR
// A file of tests/data/ written as hex words.
inline Bytes HexFile(const std::string& name)
{
    std::ifstream file(std::string(TEST_DATA_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return Hex(text.str());
}
#endif
