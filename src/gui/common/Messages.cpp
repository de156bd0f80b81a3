/*
 * Looks up translatable texts by fixed resource names such as "messagelang28" and passes each
 * Polish default through the Qt translator under the "Messages" context, so a loaded translation
 * can replace it. msg does the lookup. msgNumber and msgText build on msg by filling in one
 * placeholder after translation. The table is a plain array searched in order. A name that is not
 * in it comes back as its own text rather than as an empty string.
 */
#include "gui/common/Messages.h"

#include <QCoreApplication>

#include <cstring>

namespace slgui {

namespace {

// One catalogue row. Both members point at string literals that live for the whole program, so
// only the pointers are stored.
struct Entry {
    // The key callers pass to msg. It is compared by content with strcmp, not by pointer, so a
    // name built at run time still finds its row.
    const char* id;
    // The source text, which is also the translator's key together with the "Messages" context. It
    // must stay byte for byte what lupdate extracted, or translate finds no match and returns it
    // unchanged.
    const char* text;
};

// QT_TRANSLATE_NOOP keeps the texts visible to lupdate.
const Entry kMessages[] = {
    {"messagelang2",
     QT_TRANSLATE_NOOP(
         "Messages",
         "-1 - Nic; Dla SL,VR1,VR2 : 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; Jeżeli posiadamy VR1 "
         "to : "
         "3 - MIDGAME.V03; 4 - MIDGAME.V04; 5  - MIDGAME.V05; Jeżeli posiadamy VR2 to : 6  - MIDGAME.V06; 7  "
         "- "
         "MIDGAME.V07; 8  - MIDGAME.V08; Tylko dla SL : 64 - zakończenie gry sukcesem; 65 - zakończenie gry "
         "porażką; Dla VR2 można tworzyć nowe pliki MIDGAME. Ich numeracja jest od 0 do 99. np MIDGAME.V10, "
         "MIDGAME.V56 itd.")},
    {"messagelang8", QT_TRANSLATE_NOOP("Messages", "W którym punkcie nawigacyjnym zostanie zainicjowany "
                                                   "statek gracza oraz skrzydłowi. Zawsze jest to punkt "
                                                   "nawigacyjny 0 i tak pozostawić.")},
    {"messagelang9", QT_TRANSLATE_NOOP("Messages", "Ilość aktywnych misji w danym systemie.")},
    {"messagelang10",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.")},
    {"messagelang11",
     QT_TRANSLATE_NOOP("Messages",
                       "Źle wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.")},
    {"messagelang12",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.")},
    {"messagelang13",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Żle wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.")},
    {"messagelang14", QT_TRANSLATE_NOOP("Messages", "Statek gracza.")},
    {"messagelang15", QT_TRANSLATE_NOOP("Messages", "W polach typów statków podaj dokładnie te typy, które "
                                                    "mają statki ustawione w polach Ship 1-10 tego "
                                                    "punktu nawigacyjnego; nigdy typu statku gracza ani jego "
                                                    "skrzydłowego. Statek innego typu pojawi się "
                                                    "wtedy tylko na radarze. Statek eskortowany ustaw w polu "
                                                    "Ship w punkcie startowym, a w dalszych punktach "
                                                    "wpisz tylko jego typ, na przykład transportowiec Mule w "
                                                    "punkcie 0 jako statek, a w punkcie 2 jako typ.")},
    {"messagelang16", QT_TRANSLATE_NOOP("Messages", "Dostępne statki w wybranym punkcie nawigacyjnym. Do "
                                                    "slotów „Ship1-10” nie dodajemy statku gracza oraz "
                                                    "jego skrzydłowego.")},
    {"messagelang17",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Rozkazy gracza: Patrol - przelot przez punkty nawigacyjne, cel to numer punktu; Escort - ochrona "
         "statku, "
         "cel to slot eskortowanego statku, a statki konwoju wpisz w polach Convoy ship; Attack - "
         "zniszczenie "
         "celu, cel to slot atakowanego statku; Rendezvous - spotkanie, cel to slot statku, z którym gracz "
         "się "
         "spotyka; Defend - obrona, cel to slot bronionego statku, na przykład lotniskowca Bastion.")},
    {"messagelang18", QT_TRANSLATE_NOOP("Messages", "Brak nazwy")},
    {"messagelang19", QT_TRANSLATE_NOOP("Messages", "Jest to tak zwana „fala”. Jeśli w danym punkcie "
                                                    "nawigacyjnym zostały ustawione jakieś wrogie statki "
                                                    "(slot ship1 – ship10) to tu podajemy wartość 1. Oznacza "
                                                    "to pierwszą falę. Jeśli pozostawimy 0, to wrogie "
                                                    "statki nie pojawią się w punkcie nawigacyjnym. Takich "
                                                    "fal można ustawić więcej 1,2,3 .itd. Więcej na ten "
                                                    "temat w samouczku.")},
    {"messagelang20",
     QT_TRANSLATE_NOOP("Messages",
                       "Położenie punktu nawigacyjnego (X,Y,Z) oraz jego zasięg – promień (Radius).")},
    {"messagelang21",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Wybierz strefę misji.  Kiedy wybierzemy 0, to w polu „Cel” ustawiamy cel następnego punktu "
         "nawigacyjnego do którego ma lecieć statek gracza. Wybierając 1, oznacza wybór głównego statku "
         "dowodzenia. Jest to powrót do bazy. W polu „Cel” z listy ustawiamy nasz główny statek dowodzenia.  "
         "Wybierając 2 lub 3 oznacza wybór statku przyjaznego. W polu „Cel” z listy wybieramy statek nam "
         "przyjazny (np. jakiś transportowiec do obrony lub eskorty).  Wybierając pozycję ostatnią 4 będzie "
         "to "
         "wybór  statku wroga. W polu „Cel” z listy wybieramy wrogi statek.")},
    {"messagelang22",
     QT_TRANSLATE_NOOP("Messages", "Druga planeta lub inny obiekt w tle: dla gry podstawowej z pierwszym "
                                   "dodatkiem wartości od -1 do 24, dla "
                                   "drugiego dodatku od -1 do 31. Większe wartości powodują błąd gry. Aby "
                                   "dodać kolejne, trzeba zmienić plik "
                                   "obrazów planet gry narzędziem pakującym.")},
    {"messagelang23", QT_TRANSLATE_NOOP("Messages", "Wybierz który statek jest przywódcą skrzydłowym.")},
    {"messagelang24",
     QT_TRANSLATE_NOOP("Messages",
                       "Wybierz który statek jest dowódcą eskadry. Możesz podać inny statek np. transporter, "
                       "krążownik itp. w "
                       "innym przypadku ustaw taką samą wartość jak w polu „Przywódca skrzydłowy”.")},
    {"messagelang25", QT_TRANSLATE_NOOP("Messages", "Ustaw prędkość. ")},
    {"messagelang26",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Ustawa z przodu nazwy kropkę (.) aby ukryć punkt nawigacyjny na ekranie radaru. Jeżeli na przykład "
         "pomiędzy punktem A i B ustawimy ukryty taki punkt, to lecąc z punktu A do B pomiędzy nim możemy "
         "napotkać "
         "wrogie myśliwce. Takie punkty też mogą być włączane lub wyłączane przez wyzwalacze.")},
    {"messagelang27",
     QT_TRANSLATE_NOOP(
         "Messages",
         "Ustawa z przodu nazwy znak zapytania (?), aby utworzyć z punktu do którego będzie trzeba lecieć "
         "punkt "
         "nieznany. Taki punkt będzie miał na początku misji automatycznie zmienioną nazwę na UNKNOWN. Po "
         "odwiedzeniu tego punktu nawigacyjnego jego nazwa z UNKNOWN zostanie zmieniona.")},
    {"messagelang28", QT_TRANSLATE_NOOP("Messages", "Misja %i")},
    {"messagelang29", QT_TRANSLATE_NOOP("Messages", "Misja %i Ustawienia")},
    {"messagelang30", QT_TRANSLATE_NOOP("Messages", "Misja %i Statki")},
    {"messagelang31", QT_TRANSLATE_NOOP("Messages", "Nieznana wartość Systemu = %i")},
    {"messagelang32", QT_TRANSLATE_NOOP("Messages", "Nieznana wartość misji = %i")},
    {"messagelang33", QT_TRANSLATE_NOOP("Messages", "Nieznana wartość weypointu = %i")},
    {"messagelang34", QT_TRANSLATE_NOOP("Messages", "Funeral Conversation")},
    {"messagelang35", QT_TRANSLATE_NOOP("Messages", "Office Conversation")},
    {"messagelang36", QT_TRANSLATE_NOOP("Messages", "Ceremony Conversation")},
    {"messagelang37", QT_TRANSLATE_NOOP("Messages", "Unused Conversation")},
    {"messagelang38", QT_TRANSLATE_NOOP("Messages", "Misja %i")},
    {"messagelang39",
     QT_TRANSLATE_NOOP("Messages",
                       "Pozycja 0 w misji typu obrona (defend) oznacza obronę statku dowodzenia. Inna "
                       "wartość (też w misji typu defend) utworzy punkty nawigacyjne i losuje statek do "
                       "obrony. W innych misjach jest to ilość punktów nawigacyjnych.")},
    {"messagelang40",
     QT_TRANSLATE_NOOP("Messages",
                       "Ilość wrogich atakow na obiekt. Stosowane w misjach \"attack\" i \"defend\".")},
    {"messagelang41", QT_TRANSLATE_NOOP("Messages", "Czy skasować wybrane element?")},
    {"messagelang42", QT_TRANSLATE_NOOP("Messages", "Taka nazwa już istnieje. Czy nadpisać?")},
    {"messagelang43", QT_TRANSLATE_NOOP("Messages", "Brak nazwy.")},
    {"messagelang45",
     QT_TRANSLATE_NOOP("Messages",
                       "Niemożna testować misji w trybie \"Veiled Raid 1\". Uruchom grę w inny sposob.")},
    {"messagelang46", QT_TRANSLATE_NOOP("Messages", "Niemożna usunąć")},
    {"messagelang47", QT_TRANSLATE_NOOP("Messages", "Tylko Starlance 1!")},
    {"messagelang48",
     QT_TRANSLATE_NOOP("Messages",
                       "Zostaną zaimportowane tylko teksty z pliku tekstowego. UWAGA! Jeśli plik zawiera "
                       "więcej linijek tekstowych niż element docelowy, to one zostaną dodane lub "
                       "ucięte. Czy zaimportować plik?")},
    {"messagelang49", QT_TRANSLATE_NOOP("Messages", "Brak pliku: %s")},
    {"messagelang50", QT_TRANSLATE_NOOP("Messages", "Sprawź katalog:")},
    {"messagelang51", QT_TRANSLATE_NOOP("Messages", "$T - godzina, $D - dzien,  $C - nick gracza, $L - ilość "
                                                    "zestrzeleń przez drugiego skrzydłowego, $K - "
                                                    "ilość zestrzeleń przez gracza, $R - stopień gracza, $N "
                                                    "- imię gracza, $NEW_LINE - pisanie tekstu od nowej "
                                                    "linii")},
};

} // namespace

// Each call repeats the search and nothing is cached, so the cost grows with the table. The
// context passed to translate must equal the one in the QT_TRANSLATE_NOOP entries, because
// translations are keyed by context plus source text.
QString msg(const char* id) {
    // Linear scan in table order. Some rows share a text, as messagelang28 and messagelang38 do,
    // but each name appears once, so the first match is the only match.
    for (const Entry& e : kMessages)
        if (std::strcmp(e.id, id) == 0)
            return QCoreApplication::translate("Messages", e.text);
    // For an unknown name the name itself is returned, read as Latin-1. A mistyped id therefore
    // shows on screen as, for example, "messagelang99" instead of a blank label.
    return QString::fromLatin1(id);
}

// Every "%i" in the translated text is replaced, not just the first. For messagelang29 and value 3
// the result is "Misja 3 Ustawienia". Because the replacement happens after translation, a
// translator may move %i anywhere in the sentence. A text without %i is returned unchanged.
QString msgNumber(const char* id, int value) {
    // replace edits the temporary QString returned by msg in place and returns a reference to it,
    // which is then copied into the result.
    return msg(id).replace(QStringLiteral("%i"), QString::number(value));
}

// Works like msgNumber, but with "%s" and free text. For messagelang49 and "GAME.DAT" the path
// takes the place of %s. The inserted text is not scanned again, so a "%s" inside it stays as it
// is.
QString msgText(const char* id, const QString& text) {
    return msg(id).replace(QStringLiteral("%s"), text);
}

} // namespace slgui
