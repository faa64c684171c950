#include "naming/handover.h"

namespace yav::naming {

bool NameHandOver::put(std::vector<std::string>&& lines)
{
    std::lock_guard lock(m_mutex);
    m_pieces.push_back(std::move(lines));
    const bool tell = !m_told;
    m_told = true;
    return tell;
}

NameHandOver::Batch NameHandOver::take(std::size_t maxLines, bool stopped)
{
    std::lock_guard lock(m_mutex);
    if (stopped && !m_cut) {
        m_cut = true;
        m_groupsLeft = m_groupsTaken == 0 ? 1 : 0;
        m_singlesLeft = m_singleTaken ? 0 : 1;
    }
    Batch batch;
    while (!m_pieces.empty() && batch.lines.size() < maxLines) {
        std::vector<std::string> piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        const bool single = piece.size() == 1;
        if (m_cut) {
            std::size_t& left = single ? m_singlesLeft : m_groupsLeft;
            if (left == 0)
                continue;
            --left;
        }
        if (single)
            m_singleTaken = true;
        else
            ++m_groupsTaken;
        for (auto& line : piece)
            batch.lines.push_back(std::move(line));
    }
    batch.more = !m_pieces.empty();
    if (!batch.more)
        m_told = false;
    return batch;
}

bool NameHandOver::waiting()
{
    std::lock_guard lock(m_mutex);
    return !m_pieces.empty();
}

} // namespace yav::naming
