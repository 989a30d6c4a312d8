// The client's catalogue and the Python framework's control classes name the
// same control types: a class the client cannot build, or a type a program
// cannot write as a class, fails here.

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <set>
#include <string>

#include "controls/zuna_core_extension.h"

namespace zuna {
namespace {

// The type names of the classes `import zuna` offers that meet the condition
// (Python, on `cls`).
std::set<std::string> pythonTypes(const QString& condition) {
    QProcess python;
    python.setWorkingDirectory(ZUNA_SOURCE_DIR "/python");
    python.start("/usr/bin/python3", {"-c", QStringLiteral(R"(
import zuna
for name in zuna.__all__:
    cls = getattr(zuna, name)
    if isinstance(cls, type) and issubclass(cls, zuna.Control) and cls._type and (%1):
        print(cls._type)
)").arg(condition)});
    python.waitForFinished(30000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::set<std::string> types;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty()) types.insert(line.trimmed().toStdString());
    }
    return types;
}

// Controls, parts (spans, badges: read by the control that holds them) and
// services apart.
std::set<std::string> pythonControlTypes() {
    return pythonTypes("not cls._part and not issubclass(cls, zuna.Service)");
}

std::set<std::string> difference(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

TEST(ControlContractTest, ThePythonClassesAndTheCatalogueNameTheSameTypes) {
    const auto built = ZunaCoreExtension().controlTypes();
    const std::set<std::string> catalogue(built.begin(), built.end());
    const std::set<std::string> python = pythonControlTypes();
    ASSERT_FALSE(python.empty());
    EXPECT_EQ(difference(python, catalogue), std::set<std::string>{}) << "Python classes the client cannot build";
    EXPECT_EQ(difference(catalogue, python), std::set<std::string>{}) << "catalogue types without a Python class";
}

TEST(ControlContractTest, ThePythonServiceClassesAndTheServiceCatalogueNameTheSameTypes) {
    const auto made = ZunaCoreExtension().serviceTypes();
    const std::set<std::string> catalogue(made.begin(), made.end());
    const std::set<std::string> python = pythonTypes("issubclass(cls, zuna.Service)");
    EXPECT_TRUE(python.contains("Window") && python.contains("Clipboard"));
    EXPECT_EQ(difference(python, catalogue), std::set<std::string>{}) << "Python services the client cannot make";
    EXPECT_EQ(difference(catalogue, python), std::set<std::string>{}) << "service types without a Python class";
}

}  // namespace
}  // namespace zuna
