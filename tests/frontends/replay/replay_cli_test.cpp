// The movra-replay program as its users meet it: exit statuses, messages, image files.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QImage>
#include <QImageReader>
#include <QFile>
#include <QProcess>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <random>

#include "core/render/gif_encoder.h"

namespace {

struct Outcome {
    int status;
    QByteArray out, err;
};

Outcome Replay(const QStringList& arguments, const QByteArray& script) {
    QProcess process;
    process.start(MOVRA_REPLAY, arguments);
    process.write(script);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ReplayProgram, ABadScriptLineStopsTheRunThereWithStatus2) {
    const Outcome run = Replay({}, "press 935 455\ntick 2\npress 20 20 9\ntick\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.endsWith("tick 2\nbox 960 480 1020 540 15400960\n")) << run.out.toStdString();
    EXPECT_EQ(run.err, "movra-replay: standard input:3: BUTTON must be a whole number from 1 to 7: '9'\n");
}

// Standard input is never closed: the script is run as it comes, and an
// endless line is refused once it passes the bound.
TEST(ReplayProgram, AnEndlessScriptRunsAsItIsReadAndAnEndlessLineEndsItAtOnce) {
    QProcess process;
    process.start(MOVRA_REPLAY, {});
    process.write("press 935 455\ntick 2\n" + QByteArray("tick\n").repeated(2000));  // a trace past any buffer
    QByteArray out;
    const QByteArray tick2 = "tick 2\nbox 960 480 1020 540 15400960\ntick 3\n";
    for (int i = 0; i < 200 && !out.contains(tick2); ++i) {
        process.waitForReadyRead(50);
        out += process.readAllStandardOutput();
    }
    EXPECT_TRUE(out.contains(tick2));
    process.write(QByteArray(1 << 20, '1'));
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError(), "movra-replay: standard input:2003: line too long (over 4096 bytes)\n");
}

// A full disk, made by a limit on the size of any file the program writes.
Outcome ReplayOnAFullDisk(const QStringList& arguments, int bytes, const QString& traceFile = {}) {
    QProcess process;
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the program
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    if (!traceFile.isEmpty()) process.setStandardOutputFile(traceFile);
    process.start(MOVRA_REPLAY, arguments);
    process.write("press 935 455\ntick 40\npress 20 20\ntick 40\n");
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ReplayProgram, EveryOutputThatAFullDiskCutsIsToldWithStatus2AndLeavesNoPartFile) {
    QTemporaryDir dir;
    const QString png = dir.filePath("png"), gif = dir.filePath("pond.gif"), trace = dir.filePath("trace.txt");
    const Outcome pngs = ReplayOnAFullDisk({"--png", png}, 200);
    EXPECT_EQ(pngs.status, 2);
    EXPECT_EQ(pngs.err, "movra-replay: cannot write " + png.toUtf8() + "/tick-0001.png: File too large\n");
    EXPECT_TRUE(QDir(png).isEmpty());
    const Outcome animation = ReplayOnAFullDisk({"--gif", gif}, 2000);
    EXPECT_EQ(animation.status, 2);
    EXPECT_EQ(animation.err, "movra-replay: cannot write " + gif.toUtf8() + ": File too large\n");
    EXPECT_FALSE(QFile::exists(gif));
    const Outcome traced = ReplayOnAFullDisk({}, 2000, trace);
    EXPECT_EQ(traced.status, 2);
    EXPECT_EQ(traced.err, "movra-replay: cannot write the trace: File too large\n");
}

TEST(ReplayProgram, BadOptionsAndUnwritableOutputsAreRefusedUpFront) {
    for (const QStringList& arguments :
         {QStringList{"--scale", "17"}, QStringList{"--frobnicate"}, QStringList{"a", "b"},
          QStringList{"--gif", "/nonexistent/dir/x.gif"}, QStringList{"--png", "/proc/movra"},
          QStringList{"/nonexistent/script"}}) {
        const Outcome run = Replay(arguments, "tick\n");
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("movra-replay: "));
    }
}

TEST(ReplayProgram, MessagesNameTheFileTheLineAndTheSystemsReasonOrHintAtHelp) {
    QTemporaryDir dir;
    const QString script = dir.filePath("rain.txt");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("press 10 20\ntick\ntcik\n");
    file.close();
    const std::pair<QStringList, QString> cases[] = {
        {{script}, script + ":3: unknown command 'tcik'"},
        {{dir.filePath("nosuch.txt")}, "cannot read " + dir.filePath("nosuch.txt") + ": No such file or directory"},
        {{dir.path()}, "cannot read " + dir.path() + ": Is a directory"},
        {{"--gif", dir.path()}, "cannot write " + dir.path() + ": Is a directory"},
        {{"--gfi", "x.gif"}, "Unknown option 'gfi'. Try 'movra-replay --help'."},
        {{"a", "b"}, "Unexpected argument 'b'. Try 'movra-replay --help'."},
        {{""}, "cannot read '': the file name is empty"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(Replay(arguments, "tick\n").err, "movra-replay: " + message.toUtf8() + "\n");
}

TEST(ReplayProgram, HelpNamesTheProgramAndAnOptionalScriptAndListsNoQtOptions) {
    const Outcome run = Replay({"--help"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: movra-replay [options] [SCRIPT]\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("\n  -h, --help       Show this help and end.\n"));
    EXPECT_FALSE(run.out.contains("--help-all"));
    EXPECT_TRUE(run.out.endsWith("\n\nMore: the manual page movra-replay(6); in Movra's source, docs/recording.md.\n"));
}

TEST(ReplayProgram, VersionNamesTheFileVersion) {
    const Outcome run = Replay({"--version"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "movra-replay 1.00 (Movra Ver0.61)\n");
}

TEST(ReplayProgram, ReadsTheScriptFromStandardInputGivenADash) {
    const Outcome run = Replay({"-"}, "press 935 455\ntick 2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.endsWith("tick 2\nbox 960 480 1020 540 15400960\n"));
}

TEST(ReplayProgram, InATerminalSaysWhereTheScriptComesFromAndHowToEndIt) {
    int typing = -1, terminal = -1;
    ASSERT_EQ(openpty(&typing, &terminal, nullptr, nullptr, nullptr), 0);
    QProcess process;
    process.setStandardInputFile(ttyname(terminal));
    process.start(MOVRA_REPLAY, {});
    const char typed[] = "press 935 455\ntick 2\n\x04";  // Ctrl+D ends it
    ASSERT_EQ(write(typing, typed, sizeof typed - 1), ssize_t(sizeof typed - 1));
    process.waitForFinished(30000);
    close(typing);
    close(terminal);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(),
              "movra-replay: reading the script from standard input; end it with Ctrl+D (on Windows Ctrl+Z, "
              "Enter), or see 'movra-replay --help'.\n");
    EXPECT_TRUE(process.readAllStandardOutput().endsWith("tick 2\nbox 960 480 1020 540 15400960\n"));
}

TEST(ReplayProgram, TraceBesideAGifOnlyWhenAsked) {
    QTemporaryDir dir;
    const Outcome run = Replay({"--gif=" + dir.filePath("pond.gif"), "--trace"}, "press 935 455\ntick 2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.endsWith("tick 2\nbox 960 480 1020 540 15400960\n"));
}

TEST(ReplayProgram, ImagesShowThePaintedCellsEnlargedWholePixels) {
    QTemporaryDir dir;
    const QString gif = dir.filePath("pond.gif");
    const Outcome run = Replay({"--png", dir.path(), "--gif", gif, "--scale", "3"}, "press 935 455\ntick 2\n");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());  // no trace beside the images unless asked

    const QImage first(dir.filePath("tick-0001.png"));
    const QImage second(dir.filePath("tick-0002.png"));
    ASSERT_EQ(second.size(), QSize(360, 357));
    EXPECT_EQ(first.pixel(16 * 12 + 6, 8 * 12 + 6), qRgb(0, 0, 200));
    EXPECT_EQ(second.pixel(16 * 12 + 6, 8 * 12 + 6), qRgb(0, 0, 235));  // cell (17, 9)
    EXPECT_EQ(second.pixel(16 * 12, 8 * 12), qRgb(0, 0, 235));          // its corner pixel
    EXPECT_EQ(second.pixel(17 * 12, 8 * 12), qRgb(0, 0, 200));          // the next cell
    EXPECT_EQ(second.pixel(359, 356), qRgb(0xf0, 0xf0, 0xf0));          // unpainted strip

    QImageReader animation(gif);
    EXPECT_EQ(animation.imageCount(), 2);
    EXPECT_EQ(animation.nextImageDelay(), 100);
    EXPECT_EQ(animation.read().pixel(16 * 12 + 6, 8 * 12 + 6), qRgb(0, 0, 200));
    EXPECT_EQ(animation.read().pixel(16 * 12 + 6, 8 * 12 + 6), qRgb(0, 0, 235));
}

// Far more codes than the 12-bit table holds, so that it starts afresh many
// times, and palettes of 256, 1 and 3 colours: a decoder reads every pixel back.
TEST(GifEncoderTest, FramesOfManyOrFewColoursDecodeToTheirExactPixels) {
    const int width = 360, height = 357;
    std::mt19937 random(1);
    std::vector<std::vector<std::uint32_t>> frames(3, std::vector<std::uint32_t>(width * height, 0xff0000c8));
    for (std::uint32_t& pixel : frames[0]) pixel = 0xff000000 | (random() % 256) * 0x010101;
    frames[2][0] = 0xffffff00;
    frames[2][width * height - 1] = 0xfff0f0f0;
    movra::GifEncoder encoder(width, height, 10);
    for (const auto& frame : frames) encoder.Add(frame.data());
    encoder.Finish();
    QByteArray bytes = QByteArray::fromStdString(encoder.Take());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    for (const auto& frame : frames) {
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(width, height)) << reader.errorString().toStdString();
        int wrong = 0;
        for (int i = 0; i < width * height; ++i) wrong += image.pixel(i % width, i / width) != frame[i];
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
