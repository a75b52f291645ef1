#include "forms/record_file.h"

#include <cerrno>

#include "core/files/file_system.h"

namespace movra::forms {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

RecordFile::RecordFile(std::string name, Teller tell, std::error_code& reason)
    : name_(std::move(name)), tell_(std::move(tell)), file_(files::OpenFile(name_, "ab")) {
    reason = file_ ? std::error_code() : LastError();
    // Unbuffered: what a failed write leaves over must not reach the file
    // later, at a flush or the close, past the cut that removed it.
    if (file_) std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

void RecordFile::Empty() {
    files::CutFile(file_.get(), name_, 0);
    size_ = 0;
}

std::optional<std::string> RecordFile::Write(const std::string& lines) {
    errno = 0;
    const std::size_t written = std::fwrite(lines.data(), 1, lines.size(), file_.get());
    if (written == lines.size()) {
        size_ += written;
        return std::nullopt;
    }
    // A full disk may leave errno unset on some runtimes.
    const std::error_code reason = errno ? LastError() : std::make_error_code(std::errc::io_error);
    // A line cut short would replay as another press, or not at all: the
    // file keeps the whole lines that went in.
    const std::size_t lastEnd = written ? lines.rfind('\n', written - 1) : std::string::npos;
    files::CutFile(file_.get(), name_, size_ + (lastEnd == std::string::npos ? 0 : lastEnd + 1));
    return reason.message();
}

}  // namespace movra::forms
