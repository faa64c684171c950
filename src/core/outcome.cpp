#include "core/outcome.h"

namespace yav {

Reason reasonOf(const db::Error& error, std::string message)
{
    Reason r;
    const std::string file = error.file().empty() ? std::string("数据库文件") : "数据库文件" + error.file();
    switch (error.kind()) {
    case db::ErrorKind::MissingFile:
        r.kind = ReasonKind::MissingFile;
        if (message.empty())
            message = file + "无法打开";
        break;
    case db::ErrorKind::MissingSchema:
        r.kind = ReasonKind::MissingSchema;
        if (message.empty())
            message = file + "缺少要读取的表或字段";
        break;
    case db::ErrorKind::Damaged:
        r.kind = ReasonKind::Damaged;
        if (message.empty())
            message = file + "已经损坏";
        break;
    case db::ErrorKind::Interrupted:
    case db::ErrorKind::Other:
        r.kind = ReasonKind::Failed;
        if (message.empty())
            message = "读取" + file + "时出错";
        break;
    }
    r.message = std::move(message);
    r.detail = error.what();
    return r;
}

} // namespace yav
