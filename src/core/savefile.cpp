#include "core/savefile.h"

#include "core/gbk.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace yav::savefile {

std::string proposedName(std::string_view defaultName, std::string_view previousName)
{
    std::string name(defaultName.empty() ? previousName : defaultName);
    if (!name.empty() && name.find_first_of("*/<>?\\|") != std::string::npos)
        return "*.txt";
    return name;
}

std::string writtenName(std::string_view chosen) { return std::string(chosen) + ".txt"; }

std::string proposedPdfName(std::string_view defaultName)
{
    const std::string name = gbk::trim(defaultName);
    if (name.empty() || name.find_first_of("*/<>?\\|:\"") != std::string::npos)
        return {};
    return name + ".pdf";
}

std::string pdfName(std::string_view chosen)
{
    std::string name(chosen);
    if (name.size() >= 4) {
        std::string tail = name.substr(name.size() - 4);
        for (char& c : tail)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (tail == ".pdf")
            return name;
    }
    return name + ".pdf";
}

std::string writeText(const std::string& path, std::string_view utf8Text)
{
    const std::string bytes = gbk::toGbkLinesCrLf(utf8Text);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return std::strerror(errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return "write failed";
    return {};
}

} // namespace yav::savefile
