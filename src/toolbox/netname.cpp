#include "toolbox/netname.h"

#include "core/gbk.h"
#include "toolbox/pinyin_data.h"

#include <algorithm>
#include <array>

namespace yav {
namespace {

bool isAsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); }

std::string upper(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        out += upper(static_cast<unsigned char>(c));
    return out;
}

constexpr std::array<std::string_view, 26> Traits = {
    "好奇心强，专一",
    "老实，沉默",
    "可爱，较明显的自恋",
    "温柔，乖巧",
    "会拍马屁，攀关系",
    " 有抱负，志气高",
    "大丈夫主义者",
    " 自立，自强，可依靠 ",
    " 有点懒惰",
    " 煽情高手",
    "古怪，求新",
    "圆滑",
    "反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱",
    "不贪图安逸，能想到别人想不到的东西",
    "勤劳肯干，活跃",
    "认为朋友和恋人是最重要的，是他们的特点",
    "超级赶时髦者，无敌扫旧派",
    "固执，略有才气",
    "心胸宽大，有深藏不露的自恋",
    "热爱青春，喜欢活力",
    "不耻下问",
    "好静，有点表里不一",
    "比较糊涂，容易感情用事",
    "有恒心，害怕做重复的事情，哪怕是别人重复他做过的事",
    "乐天派呀！非同一般的乐天",
    "老实，想问题容易兜圈子",
};

// What stands for a character GBK cannot hold: a double-byte character of row 0xA2 below its
// numbered forms (0xA2 0xA0), which has no reading.
constexpr std::string_view NoReading = "\xA2\xA0";

} // namespace

std::string GetPinyinGbk(std::string_view s, int options, std::size_t maxLength)
{
    if (options < 0)
        return {};
    const bool whole = options & PinyinWholeSyllables;
    const bool mark = options & PinyinMarkUnknown;
    const bool keep = options & PinyinKeepOthers;
    const std::string_view unknown = mark ? "?" : "";

    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const bool single = c < 0x81 || i + 1 >= s.size() || static_cast<unsigned char>(s[i + 1]) < 0x40;
        if (single) {
            if (isAsciiAlnum(c))
                out += upper(c);
            else if (keep)
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const auto trail = static_cast<unsigned char>(s[i + 1]);
        i += 2;
        switch (c) {
        case 0xA2:
            out += trail >= 0xA1 ? gbkNumberedFormText(trail) : unknown;
            break;
        case 0xA3: {
            // Full-width forms: the ASCII character 0x80 below, case kept. Positions that would
            // fall outside printable ASCII count as characters without a reading.
            const int a = trail - 0x80;
            if (a >= 0x21 && a <= 0x7E) {
                if (keep || isAsciiAlnum(static_cast<unsigned char>(a)))
                    out += static_cast<char>(a);
            } else {
                out += unknown;
            }
            break;
        }
        case 0xA6: {
            const std::string_view greek = gbkGreekLetterText(trail);
            out += greek.empty() ? std::string(unknown) : upper(greek);
            break;
        }
        default: {
            const std::string_view syllable = pinyinOfGbk(c, trail);
            if (syllable.empty())
                out += unknown;
            else if (whole)
                out += upper(syllable);
            else
                out += upper(syllable[0]);
        }
        }
    }
    if (out.size() > maxLength)
        out.resize(maxLength);
    // Kept single-byte characters are ASCII, so the result is valid UTF-8 as it stands.
    return out;
}

std::string GetPinyin(std::string_view utf8, int options, std::size_t maxLength)
{
    return GetPinyinGbk(gbk::encodeEach(utf8, NoReading), options, maxLength);
}

std::string upperCaseField(std::string_view text) { return upper(text); }

std::string DigitsToLetters(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= '1' && c <= '9')
            c = static_cast<char>('A' + (c - '1'));
        else if (c == '0')
            c = 'J';
    return out;
}

std::string_view LetterTrait(std::string_view key)
{
    if (key.size() != 1 || key[0] < 'a' || key[0] > 'z')
        return {};
    return Traits[static_cast<std::size_t>(key[0] - 'a')];
}

std::optional<std::string> NetNameTrait(std::string_view name)
{
    if (name.empty())
        return std::string();
    if (!gbk::encodable(name))
        return std::nullopt;
    const std::string letters = DigitsToLetters(GetPinyin(name, PinyinMarkUnknown, 255));
    if (letters.empty())
        return std::string();
    char key = letters.back();
    if (key >= 'A' && key <= 'Z')
        key = static_cast<char>(key - 'A' + 'a');
    return std::string(LetterTrait(std::string_view(&key, 1)));
}

std::vector<std::string> netNameLines(std::string_view name)
{
    const std::string trimmed = gbk::trim(name);
    if (trimmed.empty())
        return {};
    const auto trait = NetNameTrait(trimmed);
    return {"你的网名：" + trimmed, trait ? "你的性格：" + gbk::trim(*trait) : std::string(NetNameRetryText)};
}

Outcome<std::string> pinyinLetters(std::string_view utf8, int options, std::size_t maxLength)
{
    if (options < 0 || options > PinyinAllOptions)
        return refused("拼音选项是0至" + std::to_string(PinyinAllOptions)
                       + "之间的数（1为全拼，2为读不出的字标问号，4为保留其他符号，可以相加）");
    std::string letters = GetPinyin(utf8, options, maxLength);
    if (letters.empty())
        return noAnswer("“" + gbk::trim(utf8) + "”中没有读得出拼音的字");
    return letters;
}

Outcome<std::vector<std::string>> netNameReading(std::string_view name)
{
    const std::string field = gbk::trim(upperCaseField(name));
    if (field.empty())
        return refused(std::string(NetNameEmptyMessage));
    const std::optional<std::string> trait = NetNameTrait(field);
    if (!trait)
        return refused(std::string(NetNameRetryText));
    if (gbk::length(field) > NetNameMaxBytes)
        return refused("网名最多" + std::to_string(NetNameMaxBytes) + "个字节（九个汉字），请重新输入！");
    if (gbk::trim(*trait).empty())
        return noAnswer("网名“" + field + "”的最后一个字读不出拼音，看不出性格，请换一个网名！");
    return netNameLines(field);
}

} // namespace yav
