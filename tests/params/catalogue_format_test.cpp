// The pulsar catalogue's database format: errors that count units of the
// value's last digit, reference codes, J and B names, MASS_Q and BINCOMP,
// and the blocks a timing-file reader would misread, read right or refused.
#include "params/catalogue_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

struct DigitCase {
    const char* value;
    const char* error;
    const char* sigma; // empty: no uncertainty follows
};

TEST(LastDigitUncertainty, CountsUnitsOfTheValuesLastDigit)
{
    const DigitCase cases[] = {
        {"0.10225156248", "5", "0.00000000005"},
        {"0.0003856", "26", "0.0000026"},
        {"-1.252E-12", "17", "0.017E-12"},  // the exponent scales the error too
        {"22E-12", "9", "9E-12"},           // no decimals before the exponent
        {"+1.9E-6", "10", "1.0E-6"},        // a sign, and an error past the last digit
        {"-2.0E-15", "1.3", "0.13E-15"},    // the catalogue's few decimal errors
        {"0", "20", "20"},                  // an integer value
        {"19:15:27.99942", "3", "0.00003"}, // the seconds of a position carry the digit
        {"1.5d-3", "2", "0.2E-3"},          // Fortran's exponent
        {"DD", "3", ""},
        {"1.5", "ksm+06", ""},
        {"1.5", "-2", ""},
    };
    for (const DigitCase& c : cases) {
        const std::optional<std::string> sigma = LastDigitUncertainty(c.value, c.error);
        EXPECT_EQ(sigma.value_or(""), c.sigma) << c.value << " " << c.error;
    }
}

// A block as the catalogue writes it, cut to the lines that matter here.
constexpr const char* DoublePulsarBlock = "PSRJ     J0737-3039A                   bdp+03\n"
                                          "BINCOMP  NS[bdp+03]\n"
                                          "BINARY   DDS                           ksm+06\n"
                                          "PB       0.10225156248            5    ksm+06\n"
                                          "PBDOT    -1.252E-12               17   ksm+06\n"
                                          "A1       1.415032                 1    ksm+06\n"
                                          "ECC      0.0877775                9    ksm+06\n"
                                          "OMDOT    16.89947                 68   ksm+06\n"
                                          "GAMMA    0.0003856                26   ksm+06\n"
                                          "SINI     0.99974                  39   ksm+06\n"
                                          "M2       1.2489                   7    ksm+06\n"
                                          "DIST_A   1.1                           vwc+12\n";

ParFile read(const std::string& text)
{
    auto result = ParseParText(text, "block.txt");
    if (const auto* error = std::get_if<ParFileError>(&result)) {
        ADD_FAILURE() << Describe(*error);
        return {};
    }
    return std::get<ParFile>(std::move(result));
}

void expectMeasured(const ParFile& file, ParameterId id, long double value, long double sigma)
{
    const std::optional<Measurement>& m = file.system[id];
    ASSERT_TRUE(m) << FactsOf(id).key;
    EXPECT_NEAR(double(m->value / value), 1.0, 1e-15) << FactsOf(id).key;
    EXPECT_NEAR(double(m->sigma / sigma), 1.0, 1e-15) << FactsOf(id).key << " sigma";
}

TEST(CatalogueBlock, IsReadAsATimingFileWithAbsoluteUncertainties)
{
    const ParFile file = read(DoublePulsarBlock);
    EXPECT_EQ(file.system.pulsarName, "J0737-3039A");
    EXPECT_EQ(file.system.binaryModel, "DDS");
    // An error of 1 or 2 is not the fit flag it looks like to a timing file.
    expectMeasured(file, ParameterId::ProjectedSemiMajorAxis, 1.415032L, 0.000001L);
    expectMeasured(file, ParameterId::OrbitalPeriod, 0.10225156248L, 0.00000000005L);
    expectMeasured(file, ParameterId::OrbitalPeriodDecay, -1.252e-12L, 0.017e-12L);
    expectMeasured(file, ParameterId::TimeDilation, 0.0003856L, 0.0000026L);
    expectMeasured(file, ParameterId::CompanionMass, 1.2489L, 0.0007L);
    // A code alone in the third column: a value without an error.
    ASSERT_TRUE(file.system.astrometry.distance);
    EXPECT_EQ(file.system.astrometry.distance->value, 1.1L);
    EXPECT_EQ(file.system.astrometry.distance->sigma, 0);

    ASSERT_TRUE(file.catalogue);
    EXPECT_EQ(file.catalogue->companion, "NS");
    EXPECT_FALSE(file.catalogue->massRatio);
    EXPECT_EQ(file.catalogue->references, (std::vector<std::string>{"ksm+06", "vwc+12"}));
}

TEST(CatalogueBlock, GivesMassQAsTheMassRatioAndTheBName)
{
    const ParFile file = read("PSRB     B0000+00  xx90\nPSRJ     J0000+0000\nBINCOMP  He[afw+13]\n"
                              "PB 0.102424062722 7 afw+13\nA1 0.14097938 7 afw+13\nEPS1 +1.9E-6 10 afw+13\n"
                              "EPS2 +1.4E-6 10 afw+13\nM2 0.172 3 afw+13\nMASS_Q 11.70 13 afw+13\n");
    ASSERT_TRUE(file.catalogue);
    EXPECT_EQ(file.catalogue->bName, "B0000+00");
    EXPECT_EQ(file.system.pulsarName, "J0000+0000");
    EXPECT_EQ(file.catalogue->companion, "He");
    ASSERT_TRUE(file.catalogue->massRatio);
    EXPECT_EQ(file.catalogue->massRatio->value, 11.70L);
    EXPECT_NEAR(double(file.catalogue->massRatio->sigma), 0.13, 1e-15);
    // MASS_Q is no timing parameter: the diagram's keys stay as they are.
    EXPECT_NEAR(double(file.system[ParameterId::CompanionMass]->sigma), 0.003, 1e-15);
}

// The block that misled a timing-file reader most: PBDOT written without its
// exponent, errors of a few last digits read as whole solar masses.
TEST(CatalogueBlock, MisreadByATimingFileIsReadRight)
{
    const ParFile file = read("PSRJ J1614-2230 crh+06a\nBINARY ELL1 aab+21a\nPB 8.68661942256 6 aab+21a\n"
                              "PBDOT 1.57 13 aab+21a\nA1 11.29119755 7 aab+21a\nEPS1 9.6E-8 9 aab+21a\n"
                              "EPS2 -1.335E-6 6 aab+21a\nSINI 0.999903 3 aab+21a\nM2 0.491 3 aab+21a\n");
    expectMeasured(file, ParameterId::CompanionMass, 0.491L, 0.003L);
    expectMeasured(file, ParameterId::ShapiroShape, 0.999903L, 0.000003L);
    // The timing files' rule for PBDOT in units of 1e-12 takes value and error alike.
    expectMeasured(file, ParameterId::OrbitalPeriodDecay, 1.57e-12L, 0.13e-12L);
}

TEST(CatalogueBlock, WithoutEps2TakesItAsZeroAndSaysSo)
{
    const ParFile file = read("PSRJ J1012+5307 nll+95\nPB 0.604672713808 7 aab+21a\nA1 0.58181788 7 aab+21a\n"
                              "EPS1 1.1E-6 3 aab+21a\n");
    expectMeasured(file, ParameterId::Eccentricity, 1.1e-6L, 0.3e-6L);
    EXPECT_TRUE(std::any_of(file.notes.begin(), file.notes.end(),
                            [](const std::string& note) { return note.find("EPS1 without EPS2") != std::string::npos; }));
}

TEST(CatalogueText, IsToldApartFromATimingFile)
{
    struct Case {
        const char* text;
        bool catalogue;
    };
    const Case cases[] = {
        {DoublePulsarBlock, true},
        {"# a comment\n@-----\nPB 1 2\n", true},
        {"PSRJ J0453+1559 dsm+13\nPB 4.072468649\n", true},
        {"PB 0.5 5 msf+15\nA1 2.0 4 msf+15\n", true},
        // A timing file's fit flags and uncertainties, and its free-form lines;
        // MASS_Q, which a timing file may state too, is no sign on its own.
        {"MASS_Q 8.1 2\n", false},
        {"PSR B1913+16\nPB 0.322997448911 1 0.000000000004\nA1 2.341782 1 0.000003\n", false},
        {"PB 0.5\nJUMP -fe guppi_430 0.1 1 0.01\nJUMP -be puppi 0.2\n", false},
        // One word after a value is a bad uncertainty, which the timing
        // reader refuses as such.
        {"PB 0.5\nOMDOT 4.2 1 x\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCatalogueText(c.text), c.catalogue) << c.text;
}

// Three blocks as the database holds them, between the separators.
constexpr const char* Database = "#CATALOGUE 1.67\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J0000+0001                    aa01\n"
                                 "F0       1.0                      1    aa01\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRB     B1913+16                      ht75a\n"
                                 "PSRJ     J1915+1606\n"
                                 "PB       0.322997448918           3    wh16\n"
                                 "A1       2.341782                 3    wnt10\n"
                                 "ECC      0.6171340                4    wh16\n"
                                 "OMDOT    4.226585                 4    wh16\n"
                                 "@-----------------------------------------------------------------\n"
                                 "PSRJ     J2222-0137                    blr+13\n"
                                 "PB       2.445759995471           6    gfg+21\n"
                                 "PBDOT    0.2554E-12               74   gfg+21\n"
                                 "PBDOT    0.251E-12                8    gfg+21\n"
                                 "A1       10.8480213               2    gfg+21\n"
                                 "ECC      0.0003                   2    gfg+21\n"
                                 "@-----------------------------------------------------------------\n";

TEST(CatalogueDatabaseText, FindsPulsarsByTheirJAndBNames)
{
    const std::vector<CatalogueBlock> blocks = SplitCatalogue(Database);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[1].psrj, "J1915+1606");
    EXPECT_EQ(blocks[1].psrb, "B1913+16");
    EXPECT_EQ(blocks[1].firstLine, 6);
    const std::pair<const char*, std::size_t> names[] = {
        {"J1915+1606", 1}, {"B1913+16", 1}, {"psr b1913+16", 1}, {" PSR J2222\u22120137 ", 2}, {"J0000+0001", 0}};
    for (const auto& [name, index] : names)
        EXPECT_EQ(FindCatalogueBlock(blocks, name), &blocks[index]) << name;
    for (const char* name : {"J1915", "", "PSR", "B2222-0137"})
        EXPECT_FALSE(FindCatalogueBlock(blocks, name)) << name;
}

TEST(CatalogueDatabaseText, NamesTheLineOfAFaultInTheWholeText)
{
    const std::vector<CatalogueBlock> blocks = SplitCatalogue(Database);
    const auto read = ReadCatalogueBlock(blocks[2], "psrcat.db");
    ASSERT_TRUE(std::holds_alternative<ParFileError>(read));
    const ParFileError& error = std::get<ParFileError>(read);
    EXPECT_EQ(error.file, "psrcat.db");
    EXPECT_EQ(error.line, 16);
    EXPECT_NE(error.reason.find("PBDOT given twice"), std::string::npos) << error.reason;
}

// Windows and old Mac line breaks count lines as the timing files' reader does.
TEST(CatalogueDatabaseText, CountsLinesWhateverTheirBreaks)
{
    for (const char* lineBreak : {"\r\n", "\r"}) {
        std::string text = Database;
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += std::strlen(lineBreak))
            text.replace(at, 1, lineBreak);
        const std::vector<CatalogueBlock> blocks = SplitCatalogue(text);
        ASSERT_EQ(blocks.size(), 3u);
        EXPECT_EQ(blocks[2].firstLine, 13);
        const auto read = ReadCatalogueBlock(blocks[2], "psrcat.db");
        ASSERT_TRUE(std::holds_alternative<ParFileError>(read));
        EXPECT_EQ(std::get<ParFileError>(read).line, 16);
        const auto hulseTaylor = ReadCatalogueBlock(blocks[1], "psrcat.db");
        ASSERT_TRUE(std::holds_alternative<ParFile>(hulseTaylor));
        EXPECT_EQ(std::get<ParFile>(hulseTaylor).system.pulsarName, "J1915+1606");
    }
}

TEST(CatalogueDatabaseText, HandedOverAsOneFileIsRefused)
{
    const auto read = ParseParText(Database, "psrcat.db");
    ASSERT_TRUE(std::holds_alternative<ParFileError>(read));
    EXPECT_NE(std::get<ParFileError>(read).reason.find("database of 3 pulsars"), std::string::npos);
}

// Entries as the catalogue's reference list writes them, over several lines.
TEST(CatalogueReferences, CiteEachCodesPaperShort)
{
    const auto references = ParseCatalogueReferences(
        "\n***wnt10  wnt10:  Weisberg, J. M., Nice, D. J.  & Taylor, J. H., 2010. Timing\n"
        "  Measurements of the Relativistic Binary Pulsar PSR B1913+16. ApJ,  722,\n  1030-1034.\n\n"
        "***ksm+06  ksm+06:  Kramer, M.,\n  Stairs, I. H., Manchester, R. N.  & et al., 2006. Tests of General\n"
        "  Relativity from Timing the Double Pulsar. Science,  314, 97-102.\n\n"
        "***dbl+18  dbl+18:  Deller, A. T., Weisberg, J. M., Nice, D. J.  & Chatterjee, S., 2018a. A VLBI\n"
        "  distance. ApJ,  862(2), 139.\n\n"
        "***cha03  cha03:  Chandler, A. M., 2003. PhD thesis, California Institute of Technology.\n");
    const std::map<std::string, std::string> expected{
        {"wnt10", "Weisberg, Nice & Taylor 2010, ApJ 722, 1030"},
        {"ksm+06", "Kramer et al. 2006, Science 314, 97"},
        {"dbl+18", "Deller et al. 2018a, ApJ 862, 139"},
        // No journal, volume and page to cite: the author and the year.
        {"cha03", "Chandler 2003"},
    };
    EXPECT_EQ(references, expected);
    EXPECT_EQ(CitedPapers({"ksm+06", "xx99", "wnt10"}, references),
              "Kramer et al. 2006, Science 314, 97; Weisberg, Nice & Taylor 2010, ApJ 722, 1030");
}

// The papers of a block are those of the values the diagram reads, not of
// its fluxes or its discovery survey.
TEST(CatalogueBlock, NamesThePapersOfTheValuesTheDiagramReads)
{
    const std::string block = "PSRJ J0737-3039A bdp+03\nS1400 1.6 3 bjd+06\nPMRA -3.82 62 dbt09\n"
                              "PB 0.10225156248 5 ksm+06\nA1 1.415032 1 ksm+06\nECC 0.0877775 9 ksm+06\n";
    const auto read = ReadCatalogueBlock({block, 1, "J0737-3039A", ""}, "db",
                                         {{"ksm+06", "Kramer et al. 2006"}, {"bjd+06", "Flux"}, {"bdp+03", "Survey"}});
    ASSERT_TRUE(std::holds_alternative<ParFile>(read));
    const CatalogueFacts& facts = *std::get<ParFile>(read).catalogue;
    EXPECT_EQ(facts.references, (std::vector<std::string>{"dbt09", "ksm+06"}));
    EXPECT_EQ(facts.papers, "Kramer et al. 2006");
}

} // namespace
