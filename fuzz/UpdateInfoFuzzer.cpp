// The update information file as a server sends it. What is understood offers only an https page
// and a version that compares with itself.
#include "shell/UpdateInfo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fenmoor::UpdateInfo info =
        fenmoor::parseUpdateInfo(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (info.ok() && (!fenmoor::isSecureUpdateAddress(info.page) ||
                      fenmoor::compareVersions(info.version, info.version) != 0))
        std::abort();
    return 0;
}
