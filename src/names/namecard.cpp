#include "names/namecard.h"

namespace yav::names {

std::string findingLine(const Finding& finding)
{
    return std::string(levelWord(finding.level)) + "：" + finding.kind + "：" + finding.text;
}

std::vector<std::string> nameCardLines(const NameKnowledge& knowledge, const NameCheck& check,
                                       const std::vector<CardChar>& chars, std::string_view source)
{
    std::vector<std::string> lines;
    std::string full;
    for (const std::string& ch : check.characters)
        full += ch;
    lines.push_back(full);
    lines.push_back("拼音：" + pinyinText(check));
    lines.push_back("声调：" + tonePattern(check));
    for (const CardChar& c : chars) {
        std::string line = c.ch + "：" + std::to_string(c.strokes) + "画";
        if (!c.element.empty())
            line += "，五行属" + c.element;
        if (const CharFacts* f = knowledge.charFacts(c.ch); f && !f->gloss.empty())
            line += "，" + f->gloss;
        lines.push_back(std::move(line));
    }
    if (!source.empty())
        lines.push_back("出处：" + std::string(source));
    for (const Finding& f : check.findings)
        lines.push_back(findingLine(f));
    lines.push_back("结论：" + std::string(verdictWord(check.strongest())));
    return lines;
}

std::string nameCardRow(const NameCheck& check)
{
    std::string row;
    for (const std::string& ch : check.characters)
        row += ch;
    row += '\t';
    row += pinyinText(check);
    row += '\t';
    row += verdictWord(check.strongest());
    row += '\t';
    for (std::size_t i = 0; i < check.findings.size(); ++i) {
        if (i)
            row += "；";
        row += findingLine(check.findings[i]);
    }
    return row;
}

} // namespace yav::names
