#pragma once
// Reads a JSON text as the case files need it read: what QJsonDocument
// would take in silence is refused, naming the member where it lies (a
// member given twice, which QJsonDocument keeps the last of; a number beyond
// what a double holds, which it refuses only by offset), and so is nesting
// deeper than a case has.

#include <QByteArrayView>
#include <QJsonValue>
#include <optional>
#include <string>

namespace kestrin {

// The value of the text; on a fault nothing, with error set to where it lies
// ("EnvPropData.Depth[2]: ..." or "line 3: ...") and what is wrong.
std::optional<QJsonValue> ReadStrictJson(QByteArrayView text, std::string& error);

}  // namespace kestrin
