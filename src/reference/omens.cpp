#include "reference/omens.h"

#include <array>

namespace yav::almanac {
namespace {

// Page 0, sneezing: one entry per two clock hours from 1 a.m.
constexpr std::array<const char*, 12> Sneeze = {
    "凌晨1点-凌晨3点 有人思念你、有客人前来相求事情。",
    "凌晨3点-凌晨5点 有人背后议论你，宜谨言慎行、少管闲事。",
    "早上5点-早上7点 有远方亲友捎来音信，或有人相邀同行。",
    "上午7点-上午9点 有人请你饮宴吃饭，出门可得酒食之福。",
    "上午9点-上午11点 有贵人暗中相助，所谋之事可望顺遂。",
    "中午11点-下午1点 有故交邀你相聚叙旧，宜欣然赴约。",
    "下午1点-下午3点 有小财进门，或得人馈赠礼物。",
    "下午3点-下午5点 有女子约你商量事情，宜以诚相待。",
    "傍晚5点-晚上7点 有口舌是非将至，退让一步自然平息。",
    "晚上7点-晚上9点 家中将添喜事，有久别的亲人归来团聚。",
    "晚上9点-晚上11点 有旧友托你办事，量力而行为宜。",
    "深夜11点-凌晨1点 有好消息在路上，宜早些安歇静候佳音。",
};

// Pages 1 to 6: six lines, each holding two double hours, 子 to 巳 on the left and 午 to 亥 on
// the right, two blanks apart. Every half is thirteen characters, so the right halves stand in
// one column in the monospaced face.
using Page = std::array<const char*, 6>;

constexpr Page HotFace = {
    "子时：主有喜事，又主得财。  午时：主有亲来，相见大吉。",
    "丑时：主有心事，宜自宽解。  未时：主有朋友，邀你小聚。",
    "寅时：主有客至，商议好事。  申时：主有远信，不日即到。",
    "卯时：主有贵人，提携相助。  酉时：主有小财，意外可得。",
    "辰时：主有人夸，名声渐好。  戌时：主有喜庆，家宅平安。",
    "巳时：主有宴会，饮食丰盛。  亥时：主有人念，心中挂怀。",
};

constexpr Page Fright = {
    "子时：主有女子，有喜事至。  午时：主有饮食，及喜事至。",
    "丑时：主有思虑，早歇为宜。  未时：主有客来，相商吉事。",
    "寅时：主有故人，捎来问候。  申时：主有财来，所求如意。",
    "卯时：主有琐事，耐心可了。  酉时：主有贵客，登门相访。",
    "辰时：主有差遣，出行顺利。  戌时：主有喜庆，亲朋相聚。",
    "巳时：主有人来，求财得利。  亥时：主有好梦，吉事将临。",
};

constexpr Page DogBark = {
    "子时：主家人间，小有争闹。  午时：主有酒食，宴会事吉。",
    "丑时：主有动静，宜慎门户。  未时：主有远客，带来喜讯。",
    "寅时：主有财喜，买卖得利。  申时：主有邻里，相邀走动。",
    "卯时：主有亲至，合家欢喜。  酉时：主有女客，求托小事。",
    "辰时：主有旧物，失而复得。  戌时：主有友来，饮茶叙旧。",
    "巳时：主有消息，静候佳音。  亥时：主有吉兆，安睡无忧。",
};

constexpr Page EyeTwitch = {
    "子时：左有贵人，右有饮食。  午时：左主饮食，右有凶事。",
    "丑时：左主心事，右有人思。  未时：左主吉庆，右主小财。",
    "寅时：左有远客，右有喜事。  申时：左主进财，右主心宽。",
    "卯时：左主贵客，右主平安。  酉时：左有客来，右有亲至。",
    "辰时：左有书信，右主小耗。  戌时：左主聚会，右有人请。",
    "巳时：左主得利，右有宴饮。  亥时：左有好友，右主好眠。",
};

constexpr Page EarHot = {
    "子时：主有僧道，来商量事。  午时：主有饮食，喜事来吉。",
    "丑时：主有人谈，说你好话。  未时：主有书信，亲友相问。",
    "寅时：主有客来，求谋得遂。  申时：主有财喜，意外之得。",
    "卯时：主有贵人，相邀共事。  酉时：主有小争，忍让则安。",
    "辰时：主有茶会，朋友聚首。  戌时：主有喜事，家中欢庆。",
    "巳时：主有知己，心意相通。  亥时：主有远行，出入平安。",
};

constexpr Page EarRing = {
    "子时：左主女思，右主失财。  午时：左主远行，右主财来。",
    "丑时：左主口舌，右主争讼。  未时：左主喜事，右主酒食。",
    "寅时：左主得财，右主客来。  申时：左主人夸，右主吉庆。",
    "卯时：左主远客，右主得利。  酉时：左主得物，右主亲至。",
    "辰时：左主贵人，右主远信。  戌时：左主喜讯，右主平安。",
    "巳时：左主饮食，右主小喜。  亥时：左主人念，右主好梦。",
};

// Entries separated by empty lines.
template <std::size_t N>
std::vector<std::string> spaced(const std::array<const char*, N>& entries)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            lines.emplace_back();
        lines.emplace_back(entries[i]);
    }
    return lines;
}

} // namespace

const std::vector<std::string>& omenPage(int page)
{
    static const std::array<std::vector<std::string>, OmenPageCount> pages = {
        spaced(Sneeze), spaced(HotFace), spaced(Fright), spaced(DogBark),
        spaced(EyeTwitch), spaced(EarHot), spaced(EarRing),
    };
    static const std::vector<std::string> none;
    return page >= 0 && page < OmenPageCount ? pages[static_cast<std::size_t>(page)] : none;
}

const std::vector<std::string>& omenLegend()
{
    static const std::vector<std::string> lines = {
        "说明：",
        "   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点",
        "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点",
        "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点",
    };
    return lines;
}

} // namespace yav::almanac
