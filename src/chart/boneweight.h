#pragma once
// The bone-weight fortune (称骨算命): the weights of the lunar year, month, day and the birth hour
// in dream.dll, added up, select a verse and its explanation.
#include <string>
#include <string_view>

namespace yav {

// The key of a weight total in table chenggu: 两 then 钱, any further decimal dropped (4.3 -> 43,
// 5 -> 50, 4.25 -> 42).
std::string BoneWeightKey(double total);

// Mode 0: the weight line (你的骨重为：4两3钱), 1: the verse line (骨重诗评：…), 2: the explanation
// line (骨重解评：…); other modes and totals without a verse give empty text. The texts are the
// decimal lunar year, month and day and the clock hour. Throws db::Error, naming the failure, when
// dream.dll or one of its chenggu tables cannot be read.
std::string BoneWeightLine(std::string_view yearText, std::string_view monthText, std::string_view dayText,
                           std::string_view hourText, int mode);

} // namespace yav
