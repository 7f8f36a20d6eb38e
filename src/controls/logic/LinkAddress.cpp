/*
 * Accepts an address when it starts with one of three schemes, compared without regard to case,
 * has more text after it, and holds no blank or control character anywhere.
 */
#include "controls/logic/LinkAddress.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

bool IsOpenableLink(const std::string& address)
{
    static constexpr std::array<std::string_view, 3> schemes = {"http://", "https://", "mailto:"};
    for (std::string_view scheme : schemes) {
        if (address.size() <= scheme.size())
            continue;
        const bool same = std::equal(scheme.begin(), scheme.end(), address.begin(),
                                     [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        // Control characters and blanks have no place in an address handed on.
        const bool clean = std::none_of(address.begin(), address.end(),
                                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
        if (same && clean)
            return true;
    }
    return false;
}
