#include "render/output_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmora {

Result<void> WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  std::string temp = path + ".partXXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Result<void>::Failure("cannot write " + path + ": " + std::strerror(errno));
  // mkstemp creates the file readable by its owner only; give it the mode an
  // ordinary new file would have.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);

  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const std::string message = "cannot write " + path + ": " + std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return Result<void>::Failure(message);
  }
  bool ok = write(file);
  ok = std::fflush(file) == 0 && ok;
  const int savedErrno = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    unlink(temp.c_str());
    return Result<void>::Failure("cannot write " + path + ": " + std::strerror(savedErrno ? savedErrno : EIO));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string message = "cannot write " + path + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return Result<void>::Failure(message);
  }
  return Result<void>::Success();
}

}  // namespace velmora
