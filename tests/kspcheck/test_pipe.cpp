// kspcheck -a as an editor drives it: each line answered while the pipe stays open.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// kspcheck -a on the sample dictionaries behind two pipes.
class PipeProcess {
public:
    PipeProcess()
    {
        signal(SIGPIPE, SIG_IGN); // a program gone shows as a failed write
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            execl(KSPCHECK, "kspcheck", "-d", KSP_SAMPLE_DIR, "-a", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(in[0]), close(out[1]);
        m_to = in[1];
        m_from = out[0];
    }
    ~PipeProcess()
    {
        closeInput();
        if (m_from >= 0)
            close(m_from);
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool started() const { return m_pid > 0; }
    void write(const std::string &line)
    {
        ASSERT_EQ(::write(m_to, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    void closeInput()
    {
        if (m_to >= 0)
            close(m_to);
        m_to = -1;
    }
    // The next line without its "\n"; "<timeout>" when none comes in time,
    // "<end>" at the end of the output.
    std::string readLine()
    {
        for (;;) {
            size_t nl = m_buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return line;
            }
            pollfd p{m_from, POLLIN, 0};
            if (poll(&p, 1, kWaitMs) <= 0)
                return "<timeout>";
            char chunk[256];
            ssize_t n = read(m_from, chunk, sizeof chunk);
            if (n <= 0)
                return "<end>";
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }
    // The exit status once the program ends.
    int exitStatus()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static constexpr int kWaitMs = 60000; // loading the dictionaries under the sanitizers included
    pid_t m_pid = -1;
    int m_to = -1, m_from = -1;
    std::string m_buffer;
};

TEST(KspcheckPipe, AnswersEachLineBeforeTheNextIsWritten)
{
    PipeProcess p;
    ASSERT_TRUE(p.started());
    EXPECT_EQ(p.readLine().rfind("@(#) ", 0), 0u);
    struct Step {
        const char *line;
        std::vector<std::string> answer;
    } steps[] = {
        {"먹았다\n", {"& 먹았다 2 0: 막았다, 먹었다", ""}},
        {"@먹았다\n", {}},
        {"오늘은 먹았다 듣어\n", {"*", "*", "# 듣어 8", ""}},
    };
    for (const Step &s : steps) {
        p.write(s.line);
        for (const std::string &want : s.answer)
            ASSERT_EQ(p.readLine(), want) << s.line;
    }
    p.closeInput();
    EXPECT_EQ(p.readLine(), "<end>");
    EXPECT_EQ(p.exitStatus(), 0);
}

} // namespace
