#include "cli/Terminal.h"

#include <QByteArray>
#include <cstdio>
#include <iterator>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace fenmoor::cli {
namespace {

// One line of standard input without its line break; null when the input ended before any.
std::optional<QByteArray> readLine() {
    QByteArray line;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        line += buffer;
        if (line.endsWith('\n'))
            break;
    }
    if (line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

#ifdef Q_OS_WIN

class EchoOff {
public:
    EchoOff() : input_(GetStdHandle(STD_INPUT_HANDLE)) {
        on_ = GetConsoleMode(input_, &mode_) &&
              SetConsoleMode(input_, mode_ & ~DWORD(ENABLE_ECHO_INPUT));
    }
    ~EchoOff() {
        if (on_) {
            SetConsoleMode(input_, mode_);
            std::fputc('\n', stderr); // the console showed no line break either
        }
    }

private:
    HANDLE input_;
    DWORD mode_ = 0;
    bool on_ = false;
};

#else

// The terminal's settings before echo was turned off, for the signal handler to put back.
termios savedSettings;
volatile sig_atomic_t echoIsOff = 0;
// A stop (^Z) is left to the shell, which keeps a stopped job's terminal settings and gives them
// back when it goes on.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreAndResend(int signal) {
    if (echoIsOff)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedSettings);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class EchoOff {
public:
    EchoOff() {
        if (tcgetattr(STDIN_FILENO, &savedSettings) != 0)
            return;
        for (int signal : kSignals) {
            struct sigaction action {};
            action.sa_handler = restoreAndResend;
            sigaction(signal, &action, &previous_[index(signal)]);
        }
        termios quiet = savedSettings;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL; // the line break is shown, the password is not
        echoIsOff = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        on_ = true;
    }
    ~EchoOff() {
        if (!on_)
            return;
        if (echoIsOff)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedSettings);
        echoIsOff = 0;
        for (int signal : kSignals)
            sigaction(signal, &previous_[index(signal)], nullptr);
    }

private:
    static int index(int signal) {
        int i = 0;
        while (kSignals[i] != signal)
            ++i;
        return i;
    }

    bool on_ = false;
    struct sigaction previous_[std::size(kSignals)]{};
};

#endif

} // namespace

bool standardInputIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdin));
#else
    return isatty(STDIN_FILENO);
#endif
}

std::optional<QString> readHiddenLine(const QString& prompt) {
    // Echo goes off before the prompt shows, so that nothing typed once it shows is ever echoed.
    const EchoOff echoOff;
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    const std::optional<QByteArray> line = readLine();
    if (!line) {
        std::fputc('\n', stderr); // ends the prompt's line
        return std::nullopt;
    }
    return QString::fromLocal8Bit(*line);
}

} // namespace fenmoor::cli
