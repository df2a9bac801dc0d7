#include "engine/system_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zelvo {

std::vector<std::string> systemFontNames() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

}  // namespace zelvo
