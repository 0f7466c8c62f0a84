// Reading a timing file from disk: the shipped examples, files that cannot
// be opened, and inputs too large to be timing files, which must be refused
// without being read whole.
#include "params/par_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

ParFileError readError(const std::string& path, std::size_t maxBytes = ParFileMaxBytes)
{
    auto result = ReadParFile(path, maxBytes);
    if (const auto* error = std::get_if<ParFileError>(&result))
        return *error;
    ADD_FAILURE() << path << " was read";
    return {};
}

// A scratch folder of this test's own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("orbelin-par-" + std::to_string(::getpid())))
    {
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

TEST(ReadParFileTest, GivesTheSystemsReasonWhenAFileCannotBeOpened)
{
    const ScratchFolder folder;
    const ParFileError missing = readError(folder.file("missing.par"));
    EXPECT_EQ(missing.file, folder.file("missing.par"));
    EXPECT_EQ(missing.line, 0);
    EXPECT_EQ(missing.reason, std::strerror(ENOENT));

    EXPECT_EQ(readError(folder.file("")).reason, std::strerror(EISDIR));
}

TEST(ReadParFileTest, RefusesAFileLargerThanTheLimit)
{
    const ScratchFolder folder;
    const std::string path = folder.file("large.par");
    const std::string text = "PB 0.5\nA1 2.0\nECC 0.1\n";
    std::ofstream(path, std::ios::binary) << text;

    EXPECT_TRUE(std::holds_alternative<ParFile>(ReadParFile(path, text.size())));
    EXPECT_NE(readError(path, text.size() - 1).reason.find("larger than"), std::string::npos);

    // A sparse file just past the real limit costs no disk.
    fs::resize_file(path, ParFileMaxBytes + 1);
    EXPECT_NE(readError(path).reason.find("larger than"), std::string::npos);
}

TEST(ReadParFileTest, StopsAnEndlessDeviceAtTheLimit)
{
    if (!fs::exists("/dev/zero"))
        GTEST_SKIP() << "no /dev/zero";
    EXPECT_NE(readError("/dev/zero").reason.find("larger than"), std::string::npos);
}

TEST(ReadParFileTest, StopsAnEndlessPipeAtTheLimit)
{
    const ScratchFolder folder;
    const std::string path = folder.file("pipe.par");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);

    // The writer goes on until the reader closes the pipe; the write then
    // fails with EPIPE, which must not end the test process.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY);
        const std::string line = "F0 44.054069392744 1 2E-12\n";
        while (fd >= 0 && ::write(fd, line.data(), line.size()) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    });
    const ParFileError error = readError(path, 4096);
    writer.join();
    std::signal(SIGPIPE, previous);
    EXPECT_NE(error.reason.find("larger than"), std::string::npos) << error.reason;
}

// A user's par file must be a regular file; each other kind is refused by
// its name before anything waits on it (a pipe with no writer would block).
TEST(ReadNamedParFileTest, RefusesEachKindThatIsNotARegularFile)
{
    const ScratchFolder folder;
    const std::string pipe = folder.file("pipe.par"), directory = folder.file("folder.par");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_directory(directory);
    const std::pair<std::string, std::string> cases[] = {
        {pipe, "a named pipe, not a regular file"},
        {directory, std::strerror(EISDIR)},
        {"/dev/null", "a device, not a regular file"},
        {folder.file("missing.par"), std::strerror(ENOENT)},
    };
    for (const auto& [path, reason] : cases) {
        auto result = ReadNamedParFile(path);
        const auto* error = std::get_if<ParFileError>(&result);
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(Describe(*error), path + ": " + reason);
    }

    const std::string regular = folder.file("regular.par");
    std::ofstream(regular, std::ios::binary) << "PB 0.5\nA1 2.0\nECC 0.1\n";
    EXPECT_TRUE(std::holds_alternative<ParFile>(ReadNamedParFile(regular)));
}

// Standard input is "-", whatever it is; a closed one is named as the cause.
TEST(ReadNamedParFileTest, ReadsStandardInputAndNamesItClosed)
{
    const int saved = ::dup(STDIN_FILENO);
    ASSERT_GE(saved, 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "PB 0.5\nA1 2.0\nECC 0.1\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    const auto piped = ReadNamedParFile("-");

    ::close(STDIN_FILENO);
    const auto closed = ReadNamedParFile("-");
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);

    EXPECT_TRUE(std::holds_alternative<ParFile>(piped));
    const auto* error = std::get_if<ParFileError>(&closed);
    ASSERT_TRUE(error);
    EXPECT_EQ(Describe(*error), "standard input: closed, so there is nothing to read");
}

struct ExampleValue {
    ParameterId id;
    long double value;
    long double sigma;
};

struct ExampleCase {
    const char* file;
    const char* pulsarName;
    std::vector<ExampleValue> values;
};

class ShippedExampleTest : public testing::TestWithParam<ExampleCase> {};

// The values are the papers', written here from the papers' tables with the
// uncertainty in the last digits spelled out.
TEST_P(ShippedExampleTest, HoldsThePapersValues)
{
    const ExampleCase& c = GetParam();
    auto result = ReadParFile(std::string(ORBELIN_EXAMPLES_DIR) + "/" + c.file);
    if (const auto* error = std::get_if<ParFileError>(&result))
        FAIL() << Describe(*error);
    const BinarySystem& system = std::get<ParFile>(result).system;
    EXPECT_EQ(system.pulsarName, c.pulsarName);
    EXPECT_EQ(system.binaryModel, "DD");
    int present = 0;
    for (const auto& m : system.parameters)
        present += m.has_value();
    EXPECT_EQ(present, static_cast<int>(c.values.size())) << c.file;
    for (const ExampleValue& expected : c.values) {
        const std::optional<Measurement>& m = system[expected.id];
        const char* key = FactsOf(expected.id).key;
        ASSERT_TRUE(m) << c.file << " " << key;
        EXPECT_NEAR(m->value, expected.value, std::fabs(expected.value) * 1e-17L) << c.file << " " << key;
        EXPECT_NEAR(m->sigma, expected.sigma, expected.sigma * 1e-15L) << c.file << " " << key;
    }
}

using P = ParameterId;
INSTANTIATE_TEST_SUITE_P(Examples, ShippedExampleTest, testing::Values(
    ExampleCase{"B1913+16.par", "B1913+16",
                {{P::OrbitalPeriod, 0.322997448911L, 4e-12L}, {P::Eccentricity, 0.6171334L, 5e-7L},
                 {P::ProjectedSemiMajorAxis, 2.341782L, 3e-6L}, {P::PeriastronAdvance, 4.226598L, 5e-6L},
                 {P::TimeDilation, 0.0042992L, 8e-7L}, {P::OrbitalPeriodDecay, -2.423e-12L, 1e-15L}}},
    ExampleCase{"J0737-3039A.par", "J0737-3039A",
                {{P::OrbitalPeriod, 0.1022515592973L, 1.0e-12L}, {P::Eccentricity, 0.087777023L, 6.1e-8L},
                 {P::ProjectedSemiMajorAxis, 1.415028603L, 9.2e-8L}, {P::PeriastronAdvance, 16.899323L, 1.3e-5L},
                 {P::TimeDilation, 0.000384045L, 9.4e-8L}, {P::OrbitalPeriodDecay, -1.247920e-12L, 7.8e-17L},
                 // r = 6.162(21) us over Tsun = 4.925490947 us: 1.25104(426).
                 {P::CompanionMass, 1.2510L, 0.0043L}, {P::ShapiroShape, 0.999936L, 1.0e-5L},
                 {P::SpinFrequency, 44.054069392744L, 2e-12L}, {P::SpinFrequencyDerivative, -3.4156e-15L, 1e-19L}}},
    ExampleCase{"B1534+12.par", "B1534+12",
                {{P::OrbitalPeriod, 0.420737298879L, 2e-12L}, {P::Eccentricity, 0.27367752L, 7e-8L},
                 {P::ProjectedSemiMajorAxis, 3.7294636L, 6e-7L}, {P::PeriastronAdvance, 1.7557950L, 1.9e-6L},
                 {P::TimeDilation, 0.0020708L, 5e-7L}, {P::OrbitalPeriodDecay, -0.1366e-12L, 0.0003e-12L},
                 {P::ShapiroShape, 0.9772L, 0.0016L}, {P::CompanionMass, 1.35L, 0.05L}}}));

} // namespace
