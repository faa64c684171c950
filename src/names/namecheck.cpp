#include "names/namecheck.h"

#include "core/gbk.h"

#include <algorithm>
#include <array>

namespace yav::names {
namespace {

constexpr std::array<std::string_view, 5> ToneNumerals = {"", "一", "二", "三", "四"};
constexpr std::array<std::string_view, 5> CountNumerals = {"", "一", "两", "三", "四"};

std::string joined(const std::vector<std::string>& chars, std::size_t from, std::size_t count)
{
    std::string out;
    for (std::size_t i = from; i < from + count; ++i)
        out += chars[i];
    return out;
}

std::string quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

// How many syllables differ in tone (at most 2). A neutral syllable of the word agrees with any
// tone, since in a name the same syllable is read with its full tone.
int toneDifferences(const Syllable* name, const std::vector<Syllable>& word)
{
    int n = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (word[i].tone != 5 && word[i].tone != name[i].tone)
            ++n;
    return std::min(n, 2);
}

bool sameSpelling(const Syllable* name, const std::vector<Syllable>& word)
{
    for (std::size_t i = 0; i < word.size(); ++i)
        if (word[i].base != name[i].base)
            return false;
    return true;
}

class Checker {
public:
    Checker(const NameKnowledge& knowledge, NameCheck& out, Sex sex) : m_k(knowledge), m_out(out), m_sex(sex) {}

    void readSyllables()
    {
        const std::size_t n = m_out.characters.size();
        m_out.syllables.assign(n, Syllable{});
        m_facts.assign(n, nullptr);
        for (std::size_t i = 0; i < n; ++i)
            m_facts[i] = m_k.charFacts(m_out.characters[i]);
        const std::string family = joined(m_out.characters, 0, m_out.familyLength);
        const std::vector<Syllable>* own = m_k.surnameReading(family);
        for (std::size_t i = 0; i < n; ++i) {
            if (i < m_out.familyLength && own && own->size() == m_out.familyLength)
                m_out.syllables[i] = (*own)[i];
            else if (m_facts[i] && !m_facts[i]->readings.empty())
                m_out.syllables[i] = m_facts[i]->readings.front();
        }
    }

    void homophones()
    {
        const std::size_t n = m_out.syllables.size();
        for (std::size_t length = 3; length >= 2; --length) {
            for (std::size_t start = 0; start + length <= n; ++start) {
                // A run inside the family name is the family's own sound, not the parents' choice.
                if (start + length <= m_out.familyLength)
                    continue;
                const Syllable* run = &m_out.syllables[start];
                if (std::any_of(run, run + length, [](const Syllable& s) { return s.base.empty(); }))
                    continue;
                const std::vector<SoundWord>* words = m_k.soundWords(mergedKey(run, length));
                if (!words)
                    continue;
                for (const SoundWord& w : *words)
                    matchWord(start, length, w);
            }
        }
    }

    void namesake()
    {
        const std::size_t n = m_out.characters.size();
        const std::string full = joined(m_out.characters, 0, n);
        if (const std::vector<Namesake>* people = m_k.namesakes(full)) {
            for (const Namesake& p : *people) {
                std::string text = "与" + quoted(full) + "同名（" + p.who + "）";
                if (m_sex != Sex::Unknown && p.sex != Sex::Unknown && p.sex != m_sex)
                    text += p.sex == Sex::Female ? "，且是女性名人的名字" : "，且是男性名人的名字";
                add(p.level, "同名", std::move(text));
            }
            return;
        }
        // A full name that begins with a well-known one (赵高麟, 赵薇茗) is heard as that name
        // first; a little weaker than carrying it whole.
        if (n - m_out.familyLength < 2)
            return;
        const std::string head = joined(m_out.characters, 0, n - 1);
        if (const std::vector<Namesake>* people = m_k.namesakes(head)) {
            for (const Namesake& p : *people)
                add(std::max(Level::Hint, weaker(p.level, 1)), "同名",
                    "开头就是" + quoted(head) + "（" + p.who + "）");
        }
    }

    void tones()
    {
        const std::vector<Syllable>& s = m_out.syllables;
        const std::size_t n = s.size();
        if (std::any_of(s.begin(), s.end(), [](const Syllable& x) { return x.base.empty(); }))
            return;
        if (n >= 3 && std::all_of(s.begin(), s.end(), [&](const Syllable& x) { return x.tone == s[0].tone; })
            && s[0].tone >= 1 && s[0].tone <= 4)
            add(Level::Caution, "声调",
                std::string(n < CountNumerals.size() ? CountNumerals[n] : "几") + "个字都读第"
                    + std::string(ToneNumerals[s[0].tone]) + "声，念起来平板，缺少起伏");
        const bool doubledName = m_out.characters.size() - m_out.familyLength == 2
                                 && m_out.characters[n - 1] == m_out.characters[n - 2]
                                 && m_k.doubledOnPurpose(m_out.characters[n - 1]);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (i + 1 < m_out.familyLength)
                continue;
            const std::string pair = joined(m_out.characters, i, 2);
            if (s[i].base == s[i + 1].base) {
                if (doubledName && i + 2 == n)
                    continue;
                add(Level::Hint, "声调",
                    quoted(pair) + (s[i].tone == s[i + 1].tone ? "两字同音相连，听来像说了两遍"
                                                               : "两字读音只差声调，连读像在重复"));
                continue;
            }
            const std::string_view initial = initialOf(s[i].base);
            if (!initial.empty() && initial != "y" && initial != "w" && initial == initialOf(s[i + 1].base))
                add(Level::Hint, "声调", quoted(pair) + "声母相同（双声），连读稍显拗口");
            else if (finalOf(s[i].base) == finalOf(s[i + 1].base))
                add(Level::Hint, "声调", quoted(pair) + "韵母相同（叠韵），连读稍显拗口");
        }
    }

    void characters()
    {
        for (std::size_t i = m_out.familyLength; i < m_out.characters.size(); ++i) {
            const std::string& ch = m_out.characters[i];
            const CharFacts* f = m_facts[i];
            if (!f)
                continue;
            if (i > m_out.familyLength && ch == m_out.characters[i - 1])
                continue; // a doubled character is judged once
            if (f->level == 0)
                add(Level::Avoid, "字", quoted(ch) + "不在《通用规范汉字表》内，户籍系统可能无法录入");
            else if (f->level == 3)
                add(Level::Hint, "字", quoted(ch) + "是《通用规范汉字表》三级字，不少人不认识");
            if (f->twoReadings && f->readings.size() >= 2) {
                std::string readings;
                for (std::size_t r = 0; r < f->readings.size() && r < 3; ++r)
                    readings += (r ? "、" : "") + withToneMark(f->readings[r]);
                add(Level::Hint, "字", quoted(ch) + "有" + readings + "几种读法，名字里容易读错");
            }
            if (m_sex == Sex::Male && f->forGirls && !f->forBoys)
                add(Level::Hint, "字", quoted(ch) + "多见于女孩名");
            else if (m_sex == Sex::Female && f->forBoys && !f->forGirls)
                add(Level::Hint, "字", quoted(ch) + "多见于男孩名");
        }
    }

private:
    void matchWord(std::size_t start, std::size_t length, const SoundWord& w)
    {
        const Syllable* run = &m_out.syllables[start];
        // One step weaker for each syllable on another tone (林思 and 临死 differ in one tone,
        // 星宇 and 性欲 in both, and are heard alike less readily), two for a regional merger,
        // which only some listeners make (陈思 and 陈尸).
        const bool spelling = sameSpelling(run, w.syllables);
        const int toneSteps = toneDifferences(run, w.syllables);
        const bool tones = toneSteps == 0;
        const Level level = weaker(w.level, (spelling ? 0 : 2) + toneSteps);
        if (level == Level::None)
            return;
        const std::string part = joined(m_out.characters, start, length);
        std::string text = part;
        if (part == w.word)
            text += " 即" + quoted(w.word);
        else if (spelling)
            text += tones ? " 读如" + quoted(w.word) : " 音近" + quoted(w.word);
        else
            text += tones ? " 在不少方言里读如" + quoted(w.word) : " 在不少方言里音近" + quoted(w.word);
        if (!w.note.empty())
            text += "（" + w.note + "）";
        add(level, "谐音", std::move(text));
    }

    void add(Level level, std::string_view kind, std::string text)
    {
        m_out.findings.push_back(Finding{level, std::string(kind), std::move(text)});
    }

    const NameKnowledge& m_k;
    NameCheck& m_out;
    Sex m_sex;
    std::vector<const CharFacts*> m_facts;
};

} // namespace

Level NameCheck::strongest() const
{
    Level top = Level::None;
    for (const Finding& f : findings)
        top = std::max(top, f.level);
    return top;
}

std::string_view verdictWord(Level strongest)
{
    if (strongest == Level::Avoid)
        return "不宜";
    if (strongest == Level::Caution)
        return "慎用";
    return "宜";
}

NameCheck checkName(const NameKnowledge& knowledge, std::string_view family, std::string_view given, Sex sex)
{
    NameCheck out;
    out.characters = gbk::characters(family);
    out.familyLength = out.characters.size();
    for (std::string& ch : gbk::characters(given))
        out.characters.push_back(std::move(ch));
    Checker checker(knowledge, out, sex);
    checker.readSyllables();
    checker.homophones();
    checker.namesake();
    checker.tones();
    checker.characters();
    std::stable_sort(out.findings.begin(), out.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.level > b.level; });
    return out;
}

std::string pinyinText(const NameCheck& check)
{
    std::string out;
    for (std::size_t i = 0; i < check.syllables.size(); ++i) {
        if (i)
            out += ' ';
        out += check.syllables[i].base.empty() ? std::string("?") : withToneMark(check.syllables[i]);
    }
    return out;
}

std::string tonePattern(const NameCheck& check)
{
    std::string out;
    for (const Syllable& s : check.syllables)
        out += s.base.empty() ? std::string_view("？") : levelOblique(s.tone);
    return out;
}

} // namespace yav::names
