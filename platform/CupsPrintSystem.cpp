// The computer's print system: CUPS, through its own library, on a
// connection of its own for each lookup and each job, so that every answer
// is CUPS's word of that moment.

#include <cups/cups.h>

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/PrintSystem.h"

namespace kestrin {
namespace {

// A print server that does not answer is given up after this long.
constexpr int kConnectTimeoutMs = 10000;

// CUPS measures paper in hundredths of a millimetre.
constexpr double kCupsUnitsPerMm = 100;

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

Connection Connect() {
  return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 kConnectTimeoutMs, nullptr),
                    &httpClose);
}

// Where CUPS was asked, and why it did not answer.
QString UnansweredReason() {
  return QStringLiteral("%1: %2").arg(QString::fromUtf8(cupsServer()),
                                      QString::fromUtf8(cupsLastErrorString()));
}

bool ServiceUnavailable() { return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE; }

bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

// The paper the destination prints on by default: its own "media" option
// (lpoptions) or the printer's default, with the margins it cannot print on.
std::optional<QPageLayout> DefaultPaper(http_t* http, cups_dest_t* dest) {
  const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> info(cupsCopyDestInfo(http, dest),
                                                                        &cupsFreeDestInfo);
  if (!info) return std::nullopt;
  const char* media = cupsGetOption("media", dest->num_options, dest->options);
  if (media == nullptr) {
    ipp_attribute_t* printerDefault = cupsFindDestDefault(http, dest, info.get(), "media");
    media = printerDefault ? ippGetString(printerDefault, 0, nullptr) : nullptr;
  }
  cups_size_t size;
  if (media == nullptr ||
      !cupsGetDestMediaByName(http, dest, info.get(), media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
    return std::nullopt;
  const QPageSize paper(QSizeF(size.width / kCupsUnitsPerMm, size.length / kCupsUnitsPerMm),
                        QPageSize::Millimeter);
  const QMarginsF margins(size.left / kCupsUnitsPerMm, size.top / kCupsUnitsPerMm,
                          size.right / kCupsUnitsPerMm, size.bottom / kCupsUnitsPerMm);
  return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// A stopped queue takes jobs and holds them until it is started again: the
// printout would not be printed now. Nothing when the printer is not
// stopped or CUPS does not say (the job's creation then says what is wrong).
std::optional<QString> StoppedReason(http_t* http, const QByteArray& printer) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", printer.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-message", "printer-state-reasons"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http, request, "/"), &ippDelete);
  if (!response) return std::nullopt;
  ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  if (state == nullptr || ippGetInteger(state, 0) != IPP_PSTATE_STOPPED) return std::nullopt;
  QStringList reasons;
  if (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
    for (int i = 0; i < ippGetCount(attribute); ++i)
      reasons << QString::fromUtf8(ippGetString(attribute, i, nullptr));
  QString reason = QStringLiteral("The printer is stopped (%1).").arg(reasons.join(QStringLiteral(", ")));
  if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT)) {
    const QString text = QString::fromUtf8(ippGetString(message, 0, nullptr));
    if (!text.isEmpty()) reason += QLatin1Char(' ') + text;
  }
  return reason;
}

// The destinations CUPS lists, its default marked.
struct Destinations {
  explicit Destinations(http_t* http) : Count(cupsGetDests2(http, &List)) {}
  ~Destinations() { cupsFreeDests(Count, List); }
  Destinations(const Destinations&) = delete;
  Destinations& operator=(const Destinations&) = delete;

  cups_dest_t* List = nullptr;
  int Count = 0;
};

PrintSubmission Failure() {
  if (ServiceUnavailable()) return {PrintSubmission::Outcome::Unreachable, 0, UnansweredReason()};
  return {PrintSubmission::Outcome::Refused, 0, QString::fromUtf8(cupsLastErrorString())};
}

class CupsPrintSystem : public PrintSystem {
 public:
  PrinterLookup DefaultPrinter() override {
    const Connection http = Connect();
    if (!http) return PrinterLookup::Without(PrinterLookup::Outcome::Unreachable, UnansweredReason());
    const Destinations destinations(http.get());
    if (destinations.Count == 0 && ServiceUnavailable())
      return PrinterLookup::Without(PrinterLookup::Outcome::Unreachable, UnansweredReason());
    if (destinations.Count == 0) return PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter);
    cups_dest_t* dest = cupsGetDest(nullptr, nullptr, destinations.Count, destinations.List);
    if (dest == nullptr) return PrinterLookup::Without(PrinterLookup::Outcome::NoDefault);
    return PrinterLookup::Default(QString::fromUtf8(dest->name), DefaultPaper(http.get(), dest));
  }

  PrintSubmission Submit(const QString& printer, const QString& title, const QByteArray& pdf) override {
    const Connection http = Connect();
    if (!http) return {PrintSubmission::Outcome::Unreachable, 0, UnansweredReason()};
    const QByteArray name = printer.toUtf8();
    const QByteArray jobName = title.toUtf8();
    if (const std::optional<QString> stopped = StoppedReason(http.get(), name))
      return {PrintSubmission::Outcome::Refused, 0, *stopped};
    const int job = cupsCreateJob(http.get(), name.constData(), jobName.constData(), 0, nullptr);
    if (job == 0) return Failure();
    // A job whose document did not arrive whole is cancelled, so that no
    // part of it is printed.
    const auto cancel = [&] {
      const PrintSubmission failure = Failure();
      cupsCancelJob2(http.get(), name.constData(), job, 0);
      return failure;
    };
    if (cupsStartDocument(http.get(), name.constData(), job, jobName.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
      return cancel();
    // After a failed write the document is ended all the same: CUPS's answer to it holds the reason.
    cupsWriteRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size()));
    if (Failed(cupsFinishDocument(http.get(), name.constData()))) return cancel();
    return {PrintSubmission::Outcome::Taken, job, QString()};
  }
};

}  // namespace

PrintSystem& SystemPrintSystem() {
  static CupsPrintSystem cups;
  return cups;
}

}  // namespace kestrin
