#include "core/elements.h"

namespace yav {

std::optional<std::array<bool, 5>> parseElements(std::string_view text)
{
    std::array<bool, 5> chosen{};
    for (std::size_t i = 0; i < text.size();) {
        bool known = false;
        for (std::string_view separator : {" ", "、", "，", ","}) {
            if (text.substr(i).starts_with(separator)) {
                i += separator.size();
                known = true;
                break;
            }
        }
        for (std::size_t e = 0; e < ElementWords.size() && !known; ++e) {
            if (text.substr(i).starts_with(ElementWords[e])) {
                chosen[e] = true;
                i += ElementWords[e].size();
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return chosen;
}

} // namespace yav
