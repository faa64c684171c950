#pragma once
// What the windows need to explain and rank names, read once on first use and kept: the name
// check's knowledge, the reviewed names and the poems. A window asks for a part when it needs
// it; a part that cannot be read says why once, and the window goes on without it.
#include "core/databases.h"
#include "core/outcome.h"
#include "names/knowledge.h"
#include "names/shortlist.h"
#include "poetry/poetry.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class QWidget;

namespace yav {

class NameBook {
public:
    explicit NameBook(db::Databases databases);

    // nullptr when the part cannot be read; the reason is shown the first time (to `parent`).
    const names::NameKnowledge* knowledge(QWidget* parent);
    const names::ReviewedNames* reviewed(QWidget* parent);
    // The poems only give the card its source line: a missing file leaves the line out, silently.
    const poetry::Corpus* corpus();

    // The name card as text, or the reason there is none (a refused name or unreadable data).
    QString cardText(const std::string& family, const std::string& given, names::Sex sex, QString* reason);

    // Everything the poetry search reads besides its stroke plans, or the reason a part cannot be
    // read. Nothing is shown here: the poetry window says why at every search, so that a click on
    // its 查找 never passes in silence.
    using NameChars = std::unordered_map<std::string, poetry::NameChar>;
    struct PoetryParts {
        const names::NameKnowledge* knowledge = nullptr;
        const poetry::Corpus* corpus = nullptr;
        const NameChars* chars = nullptr;
        const names::ReviewedNames* reviewed = nullptr; // only orders names of one score: may be missing
    };
    Outcome<PoetryParts> poetryParts();

private:
    void loadKnowledge();
    void loadCorpus();
    void loadReviewed();

    db::Databases m_databases;
    std::optional<std::shared_ptr<const names::NameKnowledge>> m_knowledge;
    std::optional<std::shared_ptr<const names::ReviewedNames>> m_reviewed;
    std::optional<std::shared_ptr<const poetry::Corpus>> m_corpus;
    std::optional<std::shared_ptr<const NameChars>> m_chars;
    Reason m_knowledgeReason;
    Reason m_corpusReason;
    Reason m_charsReason;
    Reason m_reviewedReason;
};

// The sex word of a window's 性别 box.
names::Sex sexOfBox(const QString& text);

} // namespace yav
