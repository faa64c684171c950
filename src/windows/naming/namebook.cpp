#include "windows/naming/namebook.h"

#include "gui/messages.h"
#include "gui/qtext.h"
#include "names/loadknowledge.h"
#include "names/namecard.h"
#include "poetry/loadpoetry.h"

namespace yav {

NameBook::NameBook(db::Databases databases)
    : m_databases(std::move(databases))
{
}

const names::NameKnowledge* NameBook::loadKnowledge()
{
    return m_knowledge.get([this] { return names::loadNameKnowledge(m_databases); });
}

const names::ReviewedNames* NameBook::loadReviewed()
{
    return m_reviewed.get([this] { return names::loadReviewedNames(m_databases); });
}

const poetry::Corpus* NameBook::loadCorpus()
{
    return m_corpus.get([this] { return poetry::loadCorpus(m_databases); });
}

const NameBook::NameChars* NameBook::loadChars()
{
    return m_chars.get([this] { return poetry::loadNameChars(m_databases); });
}

const names::NameKnowledge* NameBook::knowledge(QWidget* parent)
{
    const bool first = !m_knowledge.tried();
    const names::NameKnowledge* k = loadKnowledge();
    if (!k && first)
        showReason(m_knowledge.reason(), parent);
    return k;
}

const names::ReviewedNames* NameBook::reviewed(QWidget* parent)
{
    const bool first = !m_reviewed.tried();
    const names::ReviewedNames* r = loadReviewed();
    if (!r && first)
        showReason(m_reviewed.reason(), parent);
    return r;
}

const poetry::Corpus* NameBook::corpus()
{
    // Silent by design: without the poems the card only lacks its source line.
    return loadCorpus();
}

Outcome<NameBook::PoetryParts> NameBook::poetryParts()
{
    PoetryParts parts;
    if (!(parts.knowledge = loadKnowledge()))
        return m_knowledge.reason();
    if (!(parts.corpus = loadCorpus()))
        return m_corpus.reason();
    if (!(parts.chars = loadChars()))
        return m_chars.reason();
    parts.reviewed = loadReviewed(); // only orders names of one score: may be missing
    return parts;
}

QString NameBook::cardText(const std::string& family, const std::string& given, names::Sex sex, QString* reason)
{
    const names::NameKnowledge* k = knowledge(nullptr);
    if (!k) {
        *reason = qs(m_knowledge.reason().text());
        return {};
    }
    const auto card = names::readNameCard(m_databases, *k, family, given, sex);
    if (!card) {
        *reason = qs(card.reason().text());
        return {};
    }
    const poetry::Corpus* poems = corpus();
    const std::string source = poems ? poetry::sourceOf(*poems, given) : std::string();
    return joinLines(names::nameCardLines(*k, card->check, card->chars, source));
}

names::Sex sexOfBox(const QString& text)
{
    const QString t = text.trimmed();
    if (t == QStringLiteral("男"))
        return names::Sex::Male;
    if (t == QStringLiteral("女"))
        return names::Sex::Female;
    return names::Sex::Unknown;
}

} // namespace yav
