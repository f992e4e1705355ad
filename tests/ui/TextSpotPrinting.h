#pragma once

#include "TextSearch.h"

#include <QString>
#include <QTest>

namespace starfold {

// How QCOMPARE prints a place in the report: (line, byte offset).
inline char* toString(const TextSpot& spot)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(spot.line).arg(spot.offset));
}

} // namespace starfold
