#pragma once
// CDesignData: the load list of the design tables, and where their resources come from.
//
// Tests reset the tables with CDesignData::ClearAllTables() and reload them with
// SetDataRoot(folder) + LoadDesignData(); a single table can also be filled from plain
// spreadsheet text with its LoadFromXml.

#include <optional>
#include <string>
#include <vector>

class CDesignData {
public:
    // Loads the 24 tables the game reads, in their fixed order; each only when empty.
    static void LoadDesignData();

    // The balancing tools' stage reload: clears and reads again the six stage sheets
    // zsystem_gka, zsystem_gka_design, qsystem_gka, jsystem_gka, xsystem_gka, tsystem_gka.
    static void ReLoadGkaXMLs();

    // CardStarId of every star gem not barred from stage generation whose Quality is
    // `quality`, in sheet order.
    static std::vector<std::string> GetCardStarConfigList(int quality);

    // ---- resources ----
    // The data folder the packaged text resources are read from; the boot sets it.
    static void SetDataRoot(std::string root);
    static const std::string& GetDataRoot();
    // The text resource at `path` (e.g. "XmlTables/card", the file
    // <data root>/XmlTables/card.txt), or empty when there is none.
    static std::optional<std::string> LoadTextResource(const std::string& path);
    // The enciphered sheets LoadDesignData reads ("XmlTables/card.txt", ...) that the
    // data root lacks.
    static std::vector<std::string> MissingTableResources();

    // ---- for tests and tools ----
    // Empties all 25 tables, card_arts and art_avatar included.
    static void ClearAllTables();

private:
    static std::string dataRoot;
};
