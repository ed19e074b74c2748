// The computer's print system: CUPS, through its own library, on a
// connection of its own for each lookup and each job, so that every answer
// is CUPS's word of that moment. Every wait on the service is bounded: a
// service that takes the connection and then says nothing is given up on
// after kPrintServiceAnswerSeconds and reported as not answering.

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/PrintSystem.h"

namespace kestrin {
namespace {

// CUPS measures paper in hundredths of a millimetre.
constexpr double kCupsUnitsPerMm = 100;

// A connection to the print service whose every wait ends after the bound.
class ServiceConnection {
 public:
  ServiceConnection()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           kPrintServiceAnswerSeconds * 1000, nullptr)) {
    connectTimedOut_ = http_ == nullptr && errno == ETIMEDOUT;
    if (http_) httpSetTimeout(http_, kPrintServiceAnswerSeconds, &GiveUp, &timedOut_);
  }
  ~ServiceConnection() {
    if (http_) httpClose(http_);
  }
  ServiceConnection(const ServiceConnection&) = delete;
  ServiceConnection& operator=(const ServiceConnection&) = delete;

  http_t* get() const { return http_; }
  explicit operator bool() const { return http_ != nullptr; }
  // Whether the service left a request or the connection unanswered.
  bool TimedOut() const { return timedOut_ || connectTimedOut_; }

 private:
  static int GiveUp(http_t*, void* timedOut) {
    *static_cast<bool*>(timedOut) = true;
    return 0;
  }

  http_t* http_;
  bool timedOut_ = false;
  bool connectTimedOut_ = false;
};

// Where CUPS was asked, and what it said or that it said nothing.
QString ServiceReason(const ServiceConnection& http) {
  const QString server = QString::fromUtf8(cupsServer());
  if (http.TimedOut())
    return QStringLiteral("%1: no answer within %2 seconds").arg(server).arg(kPrintServiceAnswerSeconds);
  return QStringLiteral("%1: %2").arg(server, QString::fromUtf8(cupsLastErrorString()));
}

bool ServiceUnavailable() { return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE; }

bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

QPageLayout LayoutOf(const cups_size_t& size) {
  const QPageSize paper(QSizeF(size.width / kCupsUnitsPerMm, size.length / kCupsUnitsPerMm),
                        QPageSize::Millimeter);
  const QMarginsF margins(size.left / kCupsUnitsPerMm, size.top / kCupsUnitsPerMm,
                          size.right / kCupsUnitsPerMm, size.bottom / kCupsUnitsPerMm);
  return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// The paper of that width and length in CUPS's units as the destination
// knows it, with its margins; else that size with no margins.
QPageLayout PaperOfSize(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int width, int length) {
  cups_size_t size{};
  if (!cupsGetDestMediaBySize(http, dest, info, width, length, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    size.width = width;
    size.length = length;
  }
  return LayoutOf(size);
}

std::optional<QPageLayout> PaperNamed(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                      const char* media) {
  cups_size_t size;
  if (media == nullptr || *media == '\0' ||
      !cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
    return std::nullopt;
  return LayoutOf(size);
}

// The size of the printer's default media collection (media-col-default),
// which a queue whose paper comes from its PPD may give without a
// media-default.
std::optional<QPageLayout> PaperOfDefaultCollection(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  ipp_attribute_t* collection = cupsFindDestDefault(http, dest, info, "media-col");
  if (collection == nullptr || ippGetValueTag(collection) != IPP_TAG_BEGIN_COLLECTION) return std::nullopt;
  ipp_attribute_t* sizeAttribute =
      ippFindAttribute(ippGetCollection(collection, 0), "media-size", IPP_TAG_BEGIN_COLLECTION);
  if (sizeAttribute == nullptr) return std::nullopt;
  ipp_t* size = ippGetCollection(sizeAttribute, 0);
  ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER);
  ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER);
  if (x == nullptr || y == nullptr || ippGetInteger(x, 0) <= 0 || ippGetInteger(y, 0) <= 0)
    return std::nullopt;
  return PaperOfSize(http, dest, info, ippGetInteger(x, 0), ippGetInteger(y, 0));
}

// The default page size of the queue's PPD (*DefaultPageSize), for a queue
// that names its paper nowhere else.
std::optional<QPageLayout> PaperOfPpd(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  QTemporaryFile ppd;
  if (!ppd.open()) return std::nullopt;
  const QByteArray resource = QByteArray("/printers/") + dest->name + ".ppd";
  if (cupsGetFd(http, resource.constData(), ppd.handle()) != HTTP_STATUS_OK) return std::nullopt;
  ppd.seek(0);
  const QByteArray key = "*DefaultPageSize:";
  while (!ppd.atEnd()) {
    const QByteArray line = ppd.readLine().trimmed();
    if (!line.startsWith(key)) continue;
    const QByteArray name = line.mid(key.size()).trimmed();
    const pwg_media_t* media = pwgMediaForPPD(name.constData());
    if (media == nullptr) return std::nullopt;
    return PaperOfSize(http, dest, info, media->width, media->length);
  }
  return std::nullopt;
}

// The paper the destination prints on by default, as CUPS names it: its own
// "media" option (lpoptions), the printer's media-default, the size of its
// media-col-default, its PPD's default page size; with the margins it
// cannot print on. Nothing where CUPS names none.
std::optional<QPageLayout> DefaultPaper(http_t* http, cups_dest_t* dest) {
  const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> info(cupsCopyDestInfo(http, dest),
                                                                        &cupsFreeDestInfo);
  if (!info) return std::nullopt;
  if (auto paper =
          PaperNamed(http, dest, info.get(), cupsGetOption("media", dest->num_options, dest->options)))
    return paper;
  if (ipp_attribute_t* printerDefault = cupsFindDestDefault(http, dest, info.get(), "media"))
    if (auto paper = PaperNamed(http, dest, info.get(), ippGetString(printerDefault, 0, nullptr)))
      return paper;
  if (auto paper = PaperOfDefaultCollection(http, dest, info.get())) return paper;
  return PaperOfPpd(http, dest, info.get());
}

// What the queue says of itself before a job is sent.
struct QueueState {
  bool Stopped = false;
  QStringList Reasons;  // printer-state-reasons
  QString Message;      // printer-state-message: the reason a person gave (cupsreject -r, cupsdisable -r)
};

// Nothing when CUPS does not answer (the job's creation then says what is wrong).
std::optional<QueueState> ReadQueueState(http_t* http, const QByteArray& printer) {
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
  QueueState state;
  if (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
    state.Stopped = ippGetInteger(attribute, 0) == IPP_PSTATE_STOPPED;
  if (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
    for (int i = 0; i < ippGetCount(attribute); ++i)
      state.Reasons << QString::fromUtf8(ippGetString(attribute, i, nullptr));
  if (ipp_attribute_t* attribute = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
    state.Message = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
  return state;
}

// The queue's own reason after CUPS's words, where it gives one.
QString WithQueueMessage(QString reason, const std::optional<QueueState>& state) {
  if (state && !state->Message.isEmpty()) reason += QLatin1Char(' ') + state->Message;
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

class CupsPrintSystem : public PrintSystem {
 public:
  PrinterLookup DefaultPrinter() override {
    const ServiceConnection http;
    if (!http) return ServiceFault(http);
    const Destinations destinations(http.get());
    if (http.TimedOut() || (destinations.Count == 0 && ServiceUnavailable())) return ServiceFault(http);
    if (destinations.Count == 0) return PrinterLookup::Without(PrinterLookup::Outcome::NoPrinter);
    cups_dest_t* dest = cupsGetDest(nullptr, nullptr, destinations.Count, destinations.List);
    if (dest == nullptr) return PrinterLookup::Without(PrinterLookup::Outcome::NoDefault);
    std::optional<QPageLayout> paper = DefaultPaper(http.get(), dest);
    if (http.TimedOut()) return ServiceFault(http);
    return PrinterLookup::Default(QString::fromUtf8(dest->name), std::move(paper));
  }

  PrintSubmission Submit(const QString& printer, const QString& title, const QByteArray& pdf) override {
    const ServiceConnection http;
    if (!http) return SubmissionFault(http);
    const QByteArray name = printer.toUtf8();
    const QByteArray jobName = title.toUtf8();
    const std::optional<QueueState> state = ReadQueueState(http.get(), name);
    if (http.TimedOut()) return SubmissionFault(http);
    if (state && state->Stopped)
      return {
          PrintSubmission::Outcome::Refused, 0,
          WithQueueMessage(
              QStringLiteral("The printer is stopped (%1).").arg(state->Reasons.join(QStringLiteral(", "))),
              state)};
    const auto failure = [&] {
      if (http.TimedOut() || ServiceUnavailable()) return SubmissionFault(http);
      return PrintSubmission{PrintSubmission::Outcome::Refused, 0,
                             WithQueueMessage(QString::fromUtf8(cupsLastErrorString()), state)};
    };
    const int job = cupsCreateJob(http.get(), name.constData(), jobName.constData(), 0, nullptr);
    if (job == 0) return failure();
    // A job whose document did not arrive whole is cancelled, so that no
    // part of it is printed.
    const auto cancel = [&] {
      const PrintSubmission refused = failure();
      cupsCancelJob2(http.get(), name.constData(), job, 0);
      return refused;
    };
    if (cupsStartDocument(http.get(), name.constData(), job, jobName.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
      return cancel();
    // After a failed write the document is ended all the same: CUPS's answer to it holds the reason.
    cupsWriteRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size()));
    if (Failed(cupsFinishDocument(http.get(), name.constData()))) return cancel();
    return {PrintSubmission::Outcome::Taken, job, QString()};
  }

 private:
  static PrinterLookup ServiceFault(const ServiceConnection& http) {
    return PrinterLookup::Without(
        http.TimedOut() ? PrinterLookup::Outcome::NotAnswering : PrinterLookup::Outcome::NotRunning,
        ServiceReason(http));
  }
  static PrintSubmission SubmissionFault(const ServiceConnection& http) {
    return {http.TimedOut() ? PrintSubmission::Outcome::NotAnswering : PrintSubmission::Outcome::NotRunning,
            0, ServiceReason(http)};
  }
};

}  // namespace

PrintSystem& SystemPrintSystem() {
  static CupsPrintSystem cups;
  return cups;
}

}  // namespace kestrin
