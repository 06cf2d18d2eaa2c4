/*
 * Pure decision functions for the hot-plug refresh, with no state shared between calls. Each
 * function takes its own copies of the lists and sorts them by path or key, so the same inputs
 * always give the same step, replacement or row order whatever order the caller collected them in.
 */
#include "devices/DHotPlugPlanner.h"

#include <algorithm>

DHotPlugPlanner::Step DHotPlugPlanner::nextStep(QStringList knownPaths, QStringList presentPaths)
{
    // Sorting the copies makes binary_search valid and makes "first" mean ascending order. For
    // example, known {b, a} and present {a, c} give the removal of b before the arrival of c.
    std::sort(knownPaths.begin(), knownPaths.end());
    std::sort(presentPaths.begin(), presentPaths.end());
    for (const QString& path : knownPaths) {
        if (!std::binary_search(presentPaths.cbegin(), presentPaths.cend(), path))
            return {Change::Removal, path};
    }
    for (const QString& path : presentPaths) {
        if (!std::binary_search(knownPaths.cbegin(), knownPaths.cend(), path))
            return {Change::Arrival, path};
    }
    return {};
}

DHotPlugPlanner::Next DHotPlugPlanner::nextAfterLook(bool changeFound, int roundsDone, int maxRounds,
                                                     bool noticesSinceCounted)
{
    if (!changeFound)
        return Next::Finish;
    if (roundsDone < maxRounds)
        return Next::Apply;
    return noticesSinceCounted ? Next::CountRoundsAgain : Next::GiveUp;
}

bool DHotPlugPlanner::selectsArrival(int presentCount, bool is24G, bool anySelected)
{
    if (is24G)
        return false;
    return presentCount == 1 || !anySelected;
}

QString DHotPlugPlanner::replacementAfterRemoval(QList<Candidate> candidates, const QMap<QString, int>& receiverStates)
{
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.path < b.path; });
    for (const Candidate& c : candidates) {
        // A path missing from receiverStates reads -1, so a receiver keyboard that has not
        // reported a state is passed over; a cable keyboard is taken whatever its state.
        if (!c.is24G || receiverStates.value(c.path, -1) == 0)
            return c.path;
    }
    return QString();
}

QStringList DHotPlugPlanner::rowOrder(QList<Row> rows, const QString& selectedKey)
{
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    QString selectedModel;
    bool hasSelection = false;
    for (const Row& r : rows) {
        // A selection counts only when its key is among the rows; an empty or stale key leaves
        // none, so no row is hidden by model.
        if (!selectedKey.isEmpty() && r.key == selectedKey) {
            selectedModel = r.modelName;
            hasSelection = true;
        }
    }
    QStringList first;
    QStringList second;
    QStringList third;
    if (hasSelection)
        first << selectedKey;
    for (const Row& r : rows) {
        if (hasSelection && r.key == selectedKey)
            continue;
        if (!r.online) {
            third << r.key;
            continue;
        }
        // The offline check comes first, so offline rows of the selected model are still listed.
        // The model comparison ignores case.
        if (hasSelection && r.modelName.compare(selectedModel, Qt::CaseInsensitive) == 0)
            continue;
        (r.is24G ? second : first) << r.key;
    }
    return first + second + third;
}
