// Opening a store one of whose table files is the input (the first byte picks which). Opening
// either refuses with a message or gives a store every table of which can be read.
#include "store/Store.h"
#include "tables/StoreTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* pristine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pristine = new QTemporaryDir;
    fenmoor::Store::create(pristine->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::vector<fenmoor::StoreTable>& tables = fenmoor::storeTables();
    const fenmoor::StoreTable& chosen = tables[data[0] % tables.size()];
    QTemporaryDir dir;
    for (const QString& name : fenmoor::tableFileNames())
        QFile::copy(QDir(pristine->path()).filePath(name), dir.filePath(name));
    {
        QFile file(dir.filePath(chosen.dataFileName()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    try {
        std::unique_ptr<fenmoor::Store> store = fenmoor::Store::open(dir.path());
        store->ensureBudgetIndex();
        // Every key there is: they are letters and digits, all below "~".
        store->forEachRecordKeyBetween(QString(), QStringLiteral("~"), [](std::string_view) {});
    } catch (const fenmoor::Error&) {
    }
    return 0;
}
