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

void NameBook::loadKnowledge()
{
    if (m_knowledge)
        return;
    auto loaded = names::loadNameKnowledge(m_databases);
    if (loaded) {
        m_knowledge = std::make_shared<const names::NameKnowledge>(std::move(loaded).value());
    } else {
        m_knowledge = nullptr;
        m_knowledgeReason = loaded.reason();
    }
}

const names::NameKnowledge* NameBook::knowledge(QWidget* parent)
{
    if (!m_knowledge) {
        loadKnowledge();
        if (!*m_knowledge)
            showReason(m_knowledgeReason, parent);
    }
    return m_knowledge->get();
}

const names::ReviewedNames* NameBook::reviewed(QWidget* parent)
{
    if (!m_reviewed) {
        loadReviewed();
        if (!*m_reviewed)
            showReason(m_reviewedReason, parent);
    }
    return m_reviewed->get();
}

void NameBook::loadReviewed()
{
    if (m_reviewed)
        return;
    auto loaded = names::loadReviewedNames(m_databases);
    if (loaded) {
        m_reviewed = std::make_shared<const names::ReviewedNames>(std::move(loaded).value());
    } else {
        m_reviewed = nullptr;
        m_reviewedReason = loaded.reason();
    }
}

void NameBook::loadCorpus()
{
    if (m_corpus)
        return;
    auto loaded = poetry::loadCorpus(m_databases);
    if (loaded) {
        m_corpus = std::make_shared<const poetry::Corpus>(std::move(loaded).value());
    } else {
        m_corpus = nullptr;
        m_corpusReason = loaded.reason();
    }
}

const poetry::Corpus* NameBook::corpus()
{
    // Silent by design: without the poems the card only lacks its source line.
    loadCorpus();
    return m_corpus->get();
}

Outcome<NameBook::PoetryParts> NameBook::poetryParts()
{
    loadKnowledge();
    if (!*m_knowledge)
        return m_knowledgeReason;
    loadCorpus();
    if (!*m_corpus)
        return m_corpusReason;
    if (!m_chars) {
        auto loaded = poetry::loadNameChars(m_databases);
        if (loaded) {
            m_chars = std::make_shared<const NameChars>(std::move(loaded).value());
        } else {
            m_chars = nullptr;
            m_charsReason = loaded.reason();
        }
    }
    if (!*m_chars)
        return m_charsReason;
    loadReviewed();
    return PoetryParts{m_knowledge->get(), m_corpus->get(), m_chars->get(), m_reviewed->get()};
}

QString NameBook::cardText(const std::string& family, const std::string& given, names::Sex sex, QString* reason)
{
    const names::NameKnowledge* k = knowledge(nullptr);
    if (!k) {
        *reason = qs(m_knowledgeReason.text());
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
