// The PNG files written through Qt's image classes.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/files/file_system.h"
#include "frontends/replay/png_file.h"

namespace movra::replay {
namespace {

// A full disk may leave errno unset on some runtimes.
std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

}  // namespace

bool ImageFilesSupported() { return true; }

std::error_code MakePngFolder(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (!error && access(dir.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    return error;
}

std::error_code WritePng(const std::string& path, const ImageSurface& pond) {
    const QImage image(reinterpret_cast<const uchar*>(pond.pixels()), pond.width(), pond.height(),
                       QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::make_error_code(std::errc::io_error);
    // Written here, not by QImage::save, which reports a file that a full
    // disk left empty as saved.
    errno = 0;
    std::FILE* const file = files::OpenFile(path, "wb");
    if (!file) return LastError();
    const bool written = std::fwrite(png.constData(), 1, std::size_t(png.size()), file) == std::size_t(png.size());
    const std::error_code reason = written ? std::error_code() : LastError();
    if (std::fclose(file) == 0 && written) return {};
    files::RemoveDiskFile(path);
    return reason ? reason : LastError();
}

}  // namespace movra::replay
