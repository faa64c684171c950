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
    // A part read on first use and kept, or the reason it could not be read.
    template <typename T>
    class Part {
    public:
        template <typename Load>
        const T* get(Load load)
        {
            if (!m_tried) {
                m_tried = true;
                auto loaded = load();
                if (loaded)
                    m_value = std::make_shared<const T>(std::move(loaded).value());
                else
                    m_reason = loaded.reason();
            }
            return m_value.get();
        }
        bool tried() const { return m_tried; }
        const Reason& reason() const { return m_reason; }

    private:
        bool m_tried = false;
        std::shared_ptr<const T> m_value;
        Reason m_reason;
    };

    const names::NameKnowledge* loadKnowledge();
    const names::ReviewedNames* loadReviewed();
    const poetry::Corpus* loadCorpus();
    const NameChars* loadChars();

    db::Databases m_databases;
    Part<names::NameKnowledge> m_knowledge;
    Part<names::ReviewedNames> m_reviewed;
    Part<poetry::Corpus> m_corpus;
    Part<NameChars> m_chars;
};

// The sex word of a window's 性别 box.
names::Sex sexOfBox(const QString& text);

} // namespace yav
