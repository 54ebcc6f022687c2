#include "bench/Difference.h"

namespace bench {

std::string textsDifference(const std::string& what, const QStringList& reference, const std::string& whose,
                            const QStringList& theirs)
{
    if (reference == theirs)
        return {};
    return what + " differs: the reference's \"" + reference.join('|').toStdString() + "\", " + whose + " \"" +
           theirs.join('|').toStdString() + "\"";
}

}  // namespace bench
