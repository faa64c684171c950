// The name check on a small knowledge built here: homophones (tones, toneless, regional
// mergers, across the family boundary), surname readings, tones, characters, namesakes.
#include "names/loadknowledge.h"
#include "names/namecheck.h"
#include "support/testenv.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace yav::names;

namespace {

std::vector<Syllable> py(const char* text) { return parseReadings(text).value(); }

void chr(NameKnowledge& k, const char* ch, const char* readings, int level = 1, bool two = false,
         bool boys = true, bool girls = true)
{
    CharFacts f;
    f.readings = py(readings);
    f.level = level;
    f.twoReadings = two;
    f.forBoys = boys;
    f.forGirls = girls;
    k.addChar(ch, std::move(f));
}

const NameKnowledge& knowledge()
{
    static const NameKnowledge k = [] {
        NameKnowledge k;
        for (auto [ch, reading] : std::vector<std::pair<const char*, const char*>>{
                 {"吴", "wú"}, {"知", "zhī"}, {"宸", "chén"}, {"武", "wǔ"}, {"资", "zī"}, {"王", "wáng"},
                 {"子", "zǐ"}, {"涵", "hán"}, {"周", "zhōu"}, {"庄", "zhuāng"}, {"奋", "fèn"}, {"杜", "dù"},
                 {"腾", "téng"}, {"南", "nán"}, {"然", "rán"}, {"欧", "ōu"}, {"阳", "yáng"}, {"菲", "fēi"},
                 {"梓", "zǐ"}, {"赵", "zhào"}, {"高", "gāo"}, {"杨", "yáng"}, {"麟", "lín"}, {"超", "chāo"}, {"越", "yuè"},
                 {"单", "dān shàn chán"}, {"尉", "wèi yù"}, {"迟", "chí"}, {"李", "lǐ"}, {"丽", "lì"},
                 {"文", "wén"}, {"明", "míng"}, {"张", "zhāng"}, {"扬", "yáng"}, {"志", "zhì"}, {"枝", "zhī"}, {"纸", "zhǐ"}})
            chr(k, ch, reading);
        chr(k, "婷", "tíng", 1, false, false, true);
        chr(k, "鹄", "hú gǔ", 2, true);
        chr(k, "玥", "yuè", 3);
        chr(k, "犇", "bēn", 0);
        k.addSurname("单", py("shàn"));
        k.addSurname("尉迟", py("yù chí"));
        k.addSoundWord({"无知", py("wú zhī"), "贬义", Level::Avoid, ""});
        k.addSoundWord({"装粪", py("zhuāng fèn"), "秽物", Level::Avoid, ""});
        k.addSoundWord({"肚子疼", py("dù zi téng"), "疾病", Level::Caution, ""});
        k.addSoundWord({"呕痒", py("ǒu yǎng"), "疾病", Level::Avoid, ""});
        k.addSoundWord({"丹明", py("dān míng"), "不吉", Level::Avoid, ""});
        k.addNamesake({"赵高", Sex::Male, "奸臣", Level::Avoid, "秦朝宦官，指鹿为马"});
        k.addNamesake({"杨超越", Sex::Female, "歌手", Level::Hint, "女子偶像团体歌手"});
        k.addDoubled("菲");
        return k;
    }();
    return k;
}

std::vector<std::string> lines(const NameCheck& c)
{
    std::vector<std::string> out;
    for (const Finding& f : c.findings)
        out.push_back(std::string(levelWord(f.level)) + "：" + f.kind + "：" + f.text);
    return out;
}

struct Case {
    const char* family;
    const char* given;
    Sex sex;
    const char* verdict;
    std::vector<std::string> findings;
};

} // namespace

TEST(NameCheck, FindingsAndVerdicts)
{
    const std::vector<Case> cases = {
        // Same tones across the family boundary; toneless; a merger; a merger without the tones.
        {"吴", "知宸", Sex::Unknown, "不宜", {"不宜：谐音：吴知 读如“无知”"}},
        {"武", "知", Sex::Unknown, "慎用", {"慎用：谐音：武知 音近“无知”"}},
        {"吴", "资", Sex::Unknown, "宜", {"提示：谐音：吴资 在不少方言里读如“无知”"}},
        {"武", "资", Sex::Unknown, "宜", {}},
        // Both tones off: two steps weaker.
        {"武", "枝", Sex::Unknown, "慎用", {"慎用：谐音：武枝 音近“无知”"}},
        {"武", "纸", Sex::Unknown, "宜", {"提示：谐音：武纸 音近“无知”"}},
        // Inside the given name; a neutral syllable of the word matches any tone.
        {"周", "庄奋", Sex::Unknown, "不宜", {"不宜：谐音：庄奋 读如“装粪”", "提示：声调：“周庄”声母相同（双声），连读稍显拗口"}},
        {"杜", "子腾", Sex::Unknown, "慎用", {"慎用：谐音：杜子腾 读如“肚子疼”"}},
        // A run inside the family name is not the parents' choice.
        {"欧阳", "文", Sex::Unknown, "宜", {}},
        // A good name has nothing to say.
        {"王", "子涵", Sex::Male, "宜", {}},
        // Tones: one tone throughout; a repeated sound; a doubled name given on purpose.
        {"王", "南然", Sex::Unknown, "慎用", {"慎用：声调：三个字都读第二声，念起来平板，缺少起伏", "提示：声调：“南然”韵母相同（叠韵），连读稍显拗口"}},
        {"王", "子梓", Sex::Unknown, "宜", {"提示：声调：“子梓”两字同音相连，听来像说了两遍"}},
        {"王", "子子", Sex::Unknown, "宜", {"提示：声调：“子子”两字同音相连，听来像说了两遍"}},
        {"王", "菲菲", Sex::Female, "宜", {}},
        {"李", "丽", Sex::Female, "宜", {"提示：声调：“李丽”两字读音只差声调，连读像在重复"}},
        {"张", "志", Sex::Male, "宜", {"提示：声调：“张志”声母相同（双声），连读稍显拗口"}},
        {"张", "扬", Sex::Male, "宜", {"提示：声调：“张扬”韵母相同（叠韵），连读稍显拗口"}},
        // Characters: outside the table, level 3, two readings, the other sex.
        {"王", "犇", Sex::Male, "不宜", {"不宜：字：“犇”不在《通用规范汉字表》内，户籍系统可能无法录入"}},
        {"王", "玥", Sex::Female, "宜", {"提示：字：“玥”是《通用规范汉字表》三级字，不少人不认识"}},
        {"王", "鹄", Sex::Male, "宜", {"提示：字：“鹄”有hú、gǔ几种读法，名字里容易读错"}},
        {"王", "婷", Sex::Male, "宜", {"提示：字：“婷”多见于女孩名"}},
        {"王", "婷", Sex::Female, "宜", {}},
        // Namesakes: the whole name, or its first part.
        {"赵", "高麟", Sex::Male, "慎用", {"慎用：同名：开头就是“赵高”（秦朝宦官，指鹿为马）", "提示：声调：“赵高”韵母相同（叠韵），连读稍显拗口"}},
        {"赵", "高", Sex::Male, "不宜", {"不宜：同名：与“赵高”同名（秦朝宦官，指鹿为马）", "提示：声调：“赵高”韵母相同（叠韵），连读稍显拗口"}},
        {"杨", "超越", Sex::Male, "宜", {"提示：同名：与“杨超越”同名（女子偶像团体歌手），且是女性名人的名字"}},
        // The family name's own reading: 单 shàn, so 单明 does not sound like 丹明 (dān míng).
        {"单", "明", Sex::Unknown, "宜", {}},
    };
    for (const Case& c : cases) {
        const NameCheck check = checkName(knowledge(), c.family, c.given, c.sex);
        EXPECT_EQ(verdictWord(check.strongest()), c.verdict) << c.family << c.given;
        EXPECT_EQ(lines(check), c.findings) << c.family << c.given;
    }
}

TEST(NameCheck, PinyinAndTonePattern)
{
    struct Row {
        const char* family;
        const char* given;
        const char* pinyin;
        const char* pattern;
    };
    for (const Row& r : std::vector<Row>{{"王", "子涵", "wáng zǐ hán", "平仄平"},
                                         {"单", "明", "shàn míng", "仄平"},
                                         {"尉迟", "婷", "yù chí tíng", "仄平平"},
                                         {"王", "㐀", "wáng ?", "平？"}}) {
        const NameCheck check = checkName(knowledge(), r.family, r.given);
        EXPECT_EQ(pinyinText(check), r.pinyin);
        EXPECT_EQ(tonePattern(check), r.pattern);
    }
}

TEST(Syllables, ReadAndWriteBack)
{
    for (const char* s : {"wáng", "lǜ", "nǚ", "zhuāng", "guō", "xióng", "zi", "ér", "ń", "liù", "huì", "duō"}) {
        auto parsed = parseSyllable(s);
        ASSERT_TRUE(parsed) << s;
        EXPECT_EQ(withToneMark(*parsed), s);
    }
    EXPECT_EQ(parseSyllable("han2")->tone, 2);
    EXPECT_EQ(parseSyllable("lǘ")->base, "lv");
    for (const char* bad : {"", "wáng2", "wǎá", "w-ang", "王"})
        EXPECT_FALSE(parseSyllable(bad)) << bad;
    // The mergers: zh/z, ch/c, sh/s, n/l, an/ang, en/eng, in/ing; ong stays.
    EXPECT_EQ(merged("zhang"), merged("zan"));
    EXPECT_EQ(merged("shen"), merged("seng"));
    EXPECT_EQ(merged("nin"), merged("ling"));
    EXPECT_EQ(merged("chuang"), merged("cuan"));
    EXPECT_NE(merged("tong"), merged("ton"));
}

// The shipped lists against names parents give and names the naming run once offered: the good
// ones draw no 不宜, the embarrassing ones draw theirs.
TEST(NameCheck, ShippedListsOnRealNames)
{
    const auto loaded = loadNameKnowledge(yav::db::Databases(yav::test::dataDir()));
    ASSERT_TRUE(loaded) << loaded.reason().text();
    const NameKnowledge& k = *loaded;
    EXPECT_GE(k.soundWordCount(), 1500u);
    EXPECT_GE(k.namesakeCount(), 800u);
    struct Row {
        const char* family;
        const char* given;
        Sex sex;
        const char* verdict;
        const char* finding; // a finding that must be among the name's; empty: none needed
    };
    const std::vector<Row> embarrassing = {
        {"吴", "知宸", Sex::Male, "不宜", "不宜：谐音：吴知 读如“无知”"},
        {"周", "庄奋", Sex::Male, "不宜", "不宜：谐音：庄奋 读如“装粪”"},
        {"陈", "致奋", Sex::Male, "不宜", "谐音：致奋 读如“治粪”"},
        {"王", "亭灵", Sex::Female, "不宜", "谐音：亭灵 读如“停灵”"},
        {"陈", "思心", Sex::Female, "不宜", "不宜：谐音：思心 读如“私心”"},
        {"李", "欣穗", Sex::Female, "不宜", "不宜：谐音：欣穗 读如“心碎”"},
        {"吴", "雨默", Sex::Female, "不宜", "谐音：吴雨 读如“无语”"},
        {"王", "怡乃", Sex::Female, "不宜", "谐音：怡乃 读如“姨奶”"},
        {"刘", "珉硕", Sex::Male, "不宜", "谐音：刘珉 读如“流民”"},
        {"陈", "沫羽", Sex::Female, "不宜", "不宜：谐音：陈沫 读如“沉没”"},
        {"欧阳", "龙阳", Sex::Male, "不宜", "谐音：龙阳 即“龙阳”"},
        {"赵", "高麟", Sex::Male, "慎用", "慎用：同名：开头就是“赵高”"},
        {"赵", "薇茗", Sex::Female, "宜", "提示：同名：开头就是“赵薇”"},
        {"杨", "超越", Sex::Male, "宜", "且是女性名人的名字"},
    };
    for (const Row& r : embarrassing) {
        const NameCheck c = checkName(k, r.family, r.given, r.sex);
        EXPECT_EQ(verdictWord(c.strongest()), r.verdict) << r.family << r.given;
        const auto all = lines(c);
        EXPECT_TRUE(!*r.finding || std::any_of(all.begin(), all.end(), [&](const std::string& l) {
            return l.find(r.finding) != std::string::npos;
        })) << r.family << r.given;
    }
    const std::vector<std::pair<const char*, const char*>> good = {
        {"王", "子涵"}, {"李", "欣怡"}, {"张", "浩然"}, {"刘", "梓萱"}, {"陈", "思远"}, {"杨", "雨桐"}, {"赵", "一诺"},
        {"黄", "子轩"}, {"周", "梦琪"}, {"吴", "俊杰"}, {"徐", "佳怡"}, {"孙", "浩宇"}, {"马", "思彤"}, {"朱", "梓涵"},
        {"胡", "宇航"}, {"郭", "子墨"}, {"何", "雨欣"}, {"林", "子豪"}, {"高", "欣妍"}, {"罗", "一鸣"}, {"王", "梦萱"},
        {"赵", "浩辰"}, {"李", "知宸"}, {"黄", "诗宁"}, {"赵", "若涵"}, {"王", "彦翔"}, {"郑", "雅琪"}, {"谢", "语嫣"},
        {"宋", "嘉怡"}, {"唐", "思琪"}, {"许", "文博"}, {"韩", "梓睿"}, {"冯", "晨曦"}, {"邓", "安琪"}, {"曹", "宇轩"},
        {"彭", "思涵"}, {"曾", "一凡"}, {"肖", "雨涵"}, {"田", "博文"}, {"董", "晓晴"}, {"潘", "俊熙"}, {"蒋", "欣然"},
    };
    for (const auto& [family, given] : good)
        EXPECT_NE(checkName(k, family, given).strongest(), Level::Avoid) << family << given << "\n" << lines(checkName(k, family, given)).front();
}

// Every reviewed name keeps clear of 不宜 on its own (the family name's sounds are the shortlist's
// business, run by run).
TEST(NameCheck, ReviewedNamesAreNeverAvoided)
{
    const yav::db::Databases dbs(yav::test::dataDir());
    const auto loaded = loadNameKnowledge(dbs);
    ASSERT_TRUE(loaded) << loaded.reason().text();
    yav::db::Statement st(*dbs.connection("YavCode.dll"), "select mz, xb from mingzi");
    int rows = 0;
    while (st.step()) {
        ++rows;
        const std::string given = yav::db::valueToText(st.value(0));
        const Sex sex = yav::db::valueToText(st.value(1)) == "男" ? Sex::Male : Sex::Female;
        const NameCheck c = checkName(*loaded, "", given, sex);
        EXPECT_NE(c.strongest(), Level::Avoid) << given << ": " << lines(c).front();
    }
    EXPECT_GE(rows, 8000);
}
