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

const names::NameKnowledge* NameBook::knowledge(QWidget* parent)
{
    if (!m_knowledge) {
        auto loaded = names::loadNameKnowledge(m_databases);
        if (loaded) {
            m_knowledge = std::make_shared<const names::NameKnowledge>(std::move(loaded).value());
        } else {
            m_knowledge = nullptr;
            m_knowledgeReason = qs(loaded.reason().text());
            showReason(loaded.reason(), parent);
        }
    }
    return m_knowledge->get();
}

const names::ReviewedNames* NameBook::reviewed(QWidget* parent)
{
    if (!m_reviewed) {
        auto loaded = names::loadReviewedNames(m_databases);
        if (loaded) {
            m_reviewed = std::make_shared<const names::ReviewedNames>(std::move(loaded).value());
        } else {
            m_reviewed = nullptr;
            showReason(loaded.reason(), parent);
        }
    }
    return m_reviewed->get();
}

const poetry::Corpus* NameBook::corpus()
{
    if (!m_corpus) {
        auto loaded = poetry::loadCorpus(m_databases);
        // Silent by design: without the poems the card only lacks its source line.
        m_corpus = loaded ? std::make_shared<const poetry::Corpus>(std::move(loaded).value()) : nullptr;
    }
    return m_corpus->get();
}

QString NameBook::cardText(const std::string& family, const std::string& given, names::Sex sex, QString* reason)
{
    const names::NameKnowledge* k = knowledge(nullptr);
    if (!k) {
        *reason = m_knowledgeReason;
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
