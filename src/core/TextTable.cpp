// The text data and its lookups. One row per slot: id, English, then the five translations in the
// order of TranslatedLanguages(); nullptr where a language keeps the English text.
// The English column and the button labels are the texts the game shipped with, odd spellings
// included ("EISTELLUNGEN", "retair"), so they stay byte-exact.
#include "core/TextTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace hh::texts {
namespace {

// The width of the translation columns. It has to equal the number of names in
// TranslatedLanguages(), because Translation() uses a name's position there as the column index.
// The static_assert below counts rows and does not check this, so adding a language means changing
// this number, the name list and the table together.
constexpr int kLanguageCount = 5;

// One text in its languages. The row's position is its slot number: "Text1" is slot 0, "Text61"
// slot 60 and "NO_translate2" slot 62, so inserting a row in the middle renumbers the slots after
// it. A translation may be nullptr, but id and english may not, since the lookups and
// UsedCodePoints() read them without a null test. The pointers refer to string literals, which
// live as long as the program, so nobody has to free them.
struct Row {
  const char* id;
  const char* english;
  // Russian, German, Turkish, Spanish, Japanese.
  const char* translations[kLanguageCount];
};

// clang-format off
constexpr Row kRows[] = {
    {"Text1", "No more bullets.",
     {"Патронов больше нет.",
      "Keine Munition mehr.",
      "Mermi kalmadı.",
      "No quedan balas.",
      "弾がもうない。"}},
    {"Text2", "You picked up the stun gun ammunition.",
     {"Вы подобрали заряды для электрошокера.",
      "Du hast Munition für den Elektroschocker aufgehoben.",
      "Şok tabancası için mermi aldın.",
      "Has recogido munición para la pistola eléctrica.",
      "スタンガンの弾を手に入れた。"}},
    {"Text3", "You picked up the stun gun. It can knock a man out for a short time.",
     {"Вы подобрали электрошокер. Он может ненадолго оглушить человека.",
      "Du hast den Elektroschocker. Damit setzt du jemanden kurz außer Gefecht.",
      "Şok tabancasını aldın. Bir insanı kısa süreliğine bayıltabilir.",
      "Has recogido la pistola eléctrica. Puede aturdir a alguien un rato.",
      "スタンガンを手に入れた。人を少しの間気絶させられる。"}},
    {"Text4", "You can not hide when you are within the olds' eyesight.",
     {"Нельзя спрятаться, пока старики вас видят.",
      "Du kannst dich nicht verstecken, solange die Alten dich sehen.",
      "Yaşlılar seni görürken saklanamazsın.",
      "No puedes esconderte mientras los viejos te ven.",
      "老人たちに見られている間は隠れられない。"}},
    {"Text5", "Find the car wheels.",
     {"Найдите колёса для машины.",
      "Finde die Autoräder.",
      "Araba tekerleklerini bul.",
      "Busca las ruedas del coche.",
      "車のタイヤを探そう。"}},
    {"Text6", "You need petrol.",
     {"Нужен бензин.",
      "Du brauchst Benzin.",
      "Benzin lazım.",
      "Necesitas gasolina.",
      "ガソリンが必要だ。"}},
    {"Text7", "You need to find the car keys.",
     {"Нужно найти ключи от машины.",
      "Du musst die Autoschlüssel finden.",
      "Arabanın anahtarlarını bulmalısın.",
      "Tienes que encontrar las llaves del coche.",
      "車の鍵を見つけなければ。"}},
    {"Text8", "You need a saw to cut the board.",
     {"Чтобы распилить доску, нужна пила.",
      "Du brauchst eine Säge für das Brett.",
      "Tahtayı kesmek için testere lazım.",
      "Necesitas una sierra para cortar la tabla.",
      "板を切るにはノコギリが必要だ。"}},
    {"Text9", "You found the first part of the stun gun.",
     {"Вы нашли первую часть электрошокера.",
      "Du hast das erste Teil des Elektroschockers gefunden.",
      "Şok tabancasının ilk parçasını buldun.",
      "Has encontrado la primera pieza de la pistola eléctrica.",
      "スタンガンの1つ目の部品を見つけた。"}},
    {"Text10", "You found the second part of the stun gun. Assemble it it on the workbench.",
     {"Вы нашли вторую часть электрошокера. Соберите его на верстаке.",
      "Du hast das zweite Teil des Elektroschockers. Bau ihn an der Werkbank zusammen.",
      "Şok tabancasının ikinci parçasını buldun. Onu tezgâhta birleştir.",
      "Has encontrado la segunda pieza de la pistola. Ármala en el banco de trabajo.",
      "スタンガンの2つ目の部品を見つけた。作業台で組み立てよう。"}},
    {"Text11", "Find two parts of the gun and assemble them on the workbench.",
     {"Найдите две части шокера и соберите их на верстаке.",
      "Finde zwei Teile der Waffe und bau sie an der Werkbank zusammen.",
      "Silahın iki parçasını bul ve tezgâhta birleştir.",
      "Encuentra dos piezas del arma y ármalas en el banco de trabajo.",
      "銃の部品を2つ見つけて、作業台で組み立てよう。"}},
    {"Text12", "You need something sharp to break the safe. \nA screwdriver will do.",
     {"Чтобы вскрыть сейф, нужно что-то острое. \nПодойдёт отвёртка.",
      "Du brauchst etwas Spitzes, um den Safe zu knacken. \nEin Schraubenzieher reicht.",
      "Kasayı açmak için sivri bir şey lazım. \nBir tornavida işini görür.",
      "Necesitas algo afilado para abrir la caja fuerte. \nUn destornillador servirá.",
      "金庫を壊すには何か尖った物が必要だ。\nドライバーで十分だ。"}},
    {"Text13", "Click on the cabinet door to hide in.",
     {"Нажмите на дверцу шкафа, чтобы спрятаться.",
      "Tippe auf die Schranktür, um dich zu verstecken.",
      "Saklanmak için dolap kapısına dokun.",
      "Toca la puerta del armario para esconderte.",
      "クローゼットの扉をタップして隠れよう。"}},
    {"Text14", "It seems that this car can be repaired. Click on it.",
     {"Похоже, эту машину можно починить. Нажмите на неё.",
      "Dieses Auto lässt sich wohl reparieren. Tippe darauf.",
      "Bu araba tamir edilebilir gibi. Üstüne dokun.",
      "Parece que este coche se puede reparar. Tócalo.",
      "この車は修理できそうだ。タップしてみよう。"}},
    {"Text15", "This wall can be broken. Find a suitable tool.",
     {"Эту стену можно сломать. Найдите подходящий инструмент.",
      "Diese Wand lässt sich durchbrechen. Finde ein passendes Werkzeug.",
      "Bu duvar kırılabilir. Uygun bir alet bul.",
      "Esta pared se puede romper. Busca una herramienta adecuada.",
      "この壁は壊せる。使える道具を探そう。"}},
    {"Text16", "It is necessary to repair the car.",
     {"Нужно починить машину.",
      "Das Auto muss repariert werden.",
      "Arabayı tamir etmek gerek.",
      "Hay que reparar el coche.",
      "車を修理しなければ。"}},
    // Shown by the screwed fixtures, which need the wrench: the translations name the wrench, so
    // they do not send the player back to the screwdriver of the safe.
    {"Text17", "You need a turnscrew.",
     {"Нужен гаечный ключ.",
      "Du brauchst einen Schraubenschlüssel.",
      "İngiliz anahtarı lazım.",
      "Necesitas una llave inglesa.",
      "レンチが必要だ。"}},
    {"Text18", "You need a tool to break it.",
     {"Нужен инструмент, чтобы это сломать.",
      "Dafür brauchst du Werkzeug.",
      "Bunu kırmak için bir alet lazım.",
      "Necesitas una herramienta para romperlo.",
      "壊すには道具が必要だ。"}},
    {"Text19", "Workbench",
     {"Верстак",
      "Werkbank",
      "Tezgâh",
      "Banco de trabajo",
      "作業台"}},
    {"Text20", "You need a crowbar.",
     {"Нужен лом.",
      "Du brauchst ein Brecheisen.",
      "Levye lazım.",
      "Necesitas una palanca.",
      "バールが必要だ。"}},
    {"Text21", "I can break the safe with a help of it.",
     {"Этим я смогу вскрыть сейф.",
      "Damit kann ich den Safe knacken.",
      "Bununla kasayı açabilirim.",
      "Con esto puedo abrir la caja fuerte.",
      "これで金庫を壊せそうだ。"}},
    {"Text22", "You need a board to repair the floor.",
     {"Чтобы починить пол, нужна доска.",
      "Du brauchst ein Brett, um den Boden zu reparieren.",
      "Zemini onarmak için bir tahta lazım.",
      "Necesitas una tabla para arreglar el suelo.",
      "床を直すには板が必要だ。"}},
    {"Text23", "Video is not ready.",
     {"Видео ещё не готово.",
      "Video noch nicht bereit.",
      "Video henüz hazır değil.",
      "El vídeo no está listo.",
      "動画の準備ができていません。"}},
    {"Text24", "Sensibility",
     {"Чувствительность",
      "Empfindlichkeit",
      "Hassasiyet",
      "Sensibilidad",
      "感度"}},
    {"Text25", "START",
     {"СТАРТ",
      "START",
      "BAŞLANGIÇ",
      "ARRANQUE",
      "スタート"}},
    {"Text26", "SETTINGS",
     {"НАСТРОЙКИ",
      "EISTELLUNGEN",
      "AYARLAR",
      "CONFIGURACÍON",
      "設定"}},
    {"Text27", "EXIT",
     {"ВЫХОД",
      "BEENDEN",
      "ÇIKIŞ",
      "SALIR",
      "終了"}},
    {"Text28", "It is a safe zone. Grandpa and granny can not get here.",
     {"Это безопасная зона. Дедушка и бабушка сюда не доберутся.",
      "Hier bist du sicher. Opa und Oma kommen hier nicht hin.",
      "Burası güvenli bölge. Dede ile nine buraya giremez.",
      "Es una zona segura. El abuelo y la abuela no pueden entrar.",
      "ここは安全地帯だ。おじいさんとおばあさんは入って来られない。"}},
    {"Text29", "WIN!",
     {"ПОБЕДА!",
      "GEWONNEN!",
      "KAZANDIN!",
      "¡VICTORIA!",
      nullptr}},
    {"Text30", "RATE IT!",
     {"ОЦЕНИТЬ!",
      "BEWERTUNG!",
      "DEĞERLENDİRME!",
      "EVALUAR!",
      nullptr}},
    {"Text31", "MAIN MENU",
     {"НА ГЛАВНУЮ",
      "HAUPTSEITE",
      "ANA",
      "A la página PRINCIPAL.",
      nullptr}},
    {"Text32", "Close",
     {"Закрыть",
      "SCHLIESSEN",
      "KAPAT",
      "Cerrar",
      nullptr}},
    {"Text33", "You are in a safe area. \nPlease give 1 minute. \nDo you like to play?",
     {"Вы в безопасной зоне. \nУделите нам 1 минуту. \nВам понравилась игра?",
      "Du bist in Sicherheit. \nHast du kurz 1 Minute? \nGefällt dir das Spiel?",
      "Güvenli bölgedesin. \nBize 1 dakika ayır. \nOyunu beğendin mi?",
      "Estás en una zona segura. \nDanos 1 minuto. \n¿Te gusta el juego?",
      nullptr}},
    {"Text34", "Yes, I liked it.",
     {"Да, понравилась.",
      "Ja, gefällt mir.",
      "Evet, beğendim.",
      "Sí, me gusta.",
      nullptr}},
    {"Text35", "Did not like.",
     {"Не понравилась.",
      "Gefällt mir nicht.",
      "Beğenmedim.",
      "No me gusta.",
      nullptr}},
    {"Text36", "Went\n fishing",
     {"Ушёл\n на рыбалку",
      "Bin\n angeln",
      "Balığa\n gittim",
      "Me fui\n a pescar",
      "釣りに\n行ってます"}},
    {"Text37", "Ghost",
     {"Призрак",
      "Geist",
      "Ruh",
      "Un fantasma",
      "幽霊"}},
    {"Text38", "Classic",
     {"Классика",
      "Klassisch",
      "Klasik",
      "Clásico",
      "クラシック"}},
    {"Text39", "Heavy",
     {"Тяжелый",
      "Schwer",
      "Zor",
      "Dificíl",
      "ハード"}},
    {"Text40", "You are a ghost. No one can see you now.",
     {"Вы призрак. Теперь вас никто не видит.",
      "Du bist ein Geist. Niemand kann dich jetzt sehen.",
      "Sen bir hayaletsin. Artık kimse seni göremez.",
      "Eres un fantasma. Ahora nadie puede verte.",
      "あなたは幽霊。もう誰にも姿が見えない。"}},
    {"Text41", "Classic game mode.",
     {"Классический режим игры.",
      "Klassischer Spielmodus.",
      "Klasik oyun modu.",
      "Modo de juego clásico.",
      "クラシックモード。"}},
    {"Text42", "You have only one attempt. \n Granny and grandpa are faster.",
     {"У вас только одна попытка. \n Бабушка и дедушка быстрее.",
      "Du hast nur einen Versuch. \n Oma und Opa sind schneller.",
      "Tek bir hakkın var. \n Nine ve dede daha hızlı.",
      "Solo tienes un intento. \n Los abuelos son más rápidos.",
      "チャンスは一度きり。\nおばあさんとおじいさんが速くなる。"}},
    {"Text43", "Game mode.",
     {"Режим игры.",
      "Spielmodus.",
      "Oyun modu.",
      "Dificultad del juego.",
      nullptr}},
    {"Text44", "You need a hammer and nails ,\n to retair the ladder.",
     {"Чтобы починить лестницу,\n нужны молоток и гвозди.",
      "Du brauchst Hammer und Nägel,\n um die Leiter zu reparieren.",
      "Merdiveni onarmak için\n çekiç ve çivi lazım.",
      "Necesitas un martillo y clavos\n para arreglar la escalera.",
      "はしごを直すには\nハンマーと釘が必要だ。"}},
    {"Text45", "You picked up nails.",
     {"Вы подобрали гвозди.",
      "Du hast Nägel aufgehoben.",
      "Çivileri aldın.",
      "Has recogido clavos.",
      "釘を手に入れた。"}},
    {"Text46", "Need a paddle.\n I can't sail away without it.",
     {"Нужно весло.\n Без него я не уплыву.",
      "Ich brauche ein Paddel.\n Ohne komme ich nicht weg.",
      "Bir kürek lazım.\n Onsuz buradan gidemem.",
      "Necesito un remo.\n Sin él no puedo irme.",
      "パドルが必要だ。\nこれがないと漕ぎ出せない。"}},
    {"Text47", "Village\n PANSELHILL",
     {"Деревня\n ПАНСЕЛХИЛЛ",
      "Dorf\n PANSELHILL",
      "PANSELHILL\n Köyü",
      "Pueblo\n PANSELHILL",
      "パンセルヒル\n村"}},
    {"Text48", "We are not waiting for you!",
     {"Мы тебя не ждём!",
      "Wir warten nicht auf dich!",
      "Seni beklemiyoruz!",
      "¡No te esperamos!",
      "お前など待っていない！"}},
    {"Text49", "Need a knife to cut.",
     {"Чтобы разрезать, нужен нож.",
      "Ich brauche ein Messer.",
      "Kesmek için bıçak lazım.",
      "Necesito un cuchillo.",
      "切るにはナイフが必要だ。"}},
    {"Text50", "Try to deenergize the door.\n You need to follow the wires.",
     {"Попробуйте обесточить дверь.\n Проследите, куда идут провода.",
      "Versuch, die Tür stromlos zu machen.\n Folge den Kabeln.",
      "Kapının elektriğini kesmeyi dene.\n Kabloları takip et.",
      "Intenta cortar la corriente de la puerta.\n Sigue los cables.",
      "ドアの電気を止めてみよう。\n配線をたどってみよう。"}},
    {"Text51", "I have some time\n while the dog is eating meat.",
     {"У меня есть немного времени,\n пока собака ест мясо.",
      "Ich habe etwas Zeit,\n solange der Hund frisst.",
      "Köpek eti yerken\n biraz vaktim var.",
      "Tengo algo de tiempo\n mientras el perro come.",
      "犬が肉を食べている間は\n少し時間がある。"}},
    {"Text52", "MY MOM\n AND DAD",
     {"МОИ МАМА\n И ПАПА",
      "MEINE MAMA\n UND PAPA",
      "ANNEM\n VE BABAM",
      "MI MAMÁ\n Y MI PAPÁ",
      "ママと\nパパ"}},
    {"Text53", "I managed to escape from crazy olds.\n But where shall I go, and where am I?",
     {"Мне удалось сбежать от безумных стариков.\n Но куда мне идти и где я?",
      "Ich bin den verrückten Alten entkommen.\n Aber wohin jetzt, und wo bin ich?",
      "Çılgın yaşlılardan kaçmayı başardım.\n Ama nereye gideyim, neredeyim?",
      "Logré escapar de los viejos locos.\n Pero ¿adónde voy y dónde estoy?",
      "狂った老人たちから逃げ出せた。\nでも、どこへ行けばいい？ここはどこだ？"}},
    {"Text54", "A small town is up ahead. I hope, there are police to help me.",
     {"Впереди городок. Надеюсь, там есть полиция и мне помогут.",
      "Vor mir liegt eine kleine Stadt. Hoffentlich hilft mir dort die Polizei.",
      "İleride küçük bir kasaba var. Umarım orada bana yardım edecek polis vardır.",
      "Hay un pueblo más adelante. Espero que haya policía para ayudarme.",
      "この先に小さな町がある。助けてくれる警察がいるといいけど。"}},
    {"Text55", "Easy",
     {"Легко",
      "Leicht",
      "Kolay",
      "Fácil",
      "イージー"}},
    {"Text56", "Easy mode. Grandma and grandpa are very slow.",
     {"Лёгкий режим. Бабушка и дедушка очень медленные.",
      "Leichter Modus. Oma und Opa sind sehr langsam.",
      "Kolay mod. Nine ve dede çok yavaş.",
      "Modo fácil. Los abuelos son muy lentos.",
      "イージーモード。おばあさんとおじいさんはとても遅い。"}},
    {"Text57", "You found an energy drink. Drink increases the speed.",
     {"Вы нашли энергетик. Он увеличивает скорость.",
      nullptr, nullptr, nullptr, nullptr}},
    {"Text58", "Escape by car.",
     {"Сбежать на машине.",
      nullptr, nullptr, nullptr, nullptr}},
    {"Text59", "Escape by boat.",
     {"Сбежать на лодке.",
      nullptr, nullptr, nullptr, nullptr}},
    {"Text60", "Escape over the bridge.",
     {"Сбежать по мосту.",
      nullptr, nullptr, nullptr, nullptr}},
    {"Text61", "Turn on the radio.",
     {"Включить радио.",
      nullptr, nullptr, nullptr, nullptr}},
    {"NO_translate1",
     "The world is a dangerous place to live, \nnot because of the people who are evil,\n but because of the people who don't \ndo anything about it.",
     {"Мир опасен не потому, \nчто в нём есть злые люди,\n а потому, что есть те, кто \nничего с этим не делает.",
      "Die Welt ist ein gefährlicher Ort, \nnicht wegen der Menschen, die Böses tun,\n sondern wegen derer, die \nnichts dagegen unternehmen.",
      "Dünya yaşamak için tehlikeli bir yer; \nkötü insanlar yüzünden değil,\n kötülüğe karşı hiçbir şey \nyapmayanlar yüzünden.",
      nullptr,
      nullptr}},
    {"NO_translate2",
     "Remember that all through history, \nthere have been tyrants and \nmurderers, and for a time, they \nseem invincible.But in the end, \nthey always fall.Always.",
     {"Помните: во все времена \nбыли тираны и убийцы, \nи какое-то время они \nкажутся непобедимыми. Но в конце \nконцов они всегда падут. Всегда.",
      "Denkt daran: Zu allen Zeiten \ngab es Tyrannen und \nMörder, und eine Zeit lang \nscheinen sie unbesiegbar. Doch am \nEnde fallen sie immer. Immer.",
      "Unutmayın, tarih boyunca \nhep zalimler ve katiller \noldu ve bir süre \nyenilmez göründüler. Ama sonunda \nhep yıkıldılar. Her zaman.",
      nullptr,
      nullptr}},
};
// clang-format on

static_assert(std::size(kRows) == kSlotCount, "one row per slot");

// Guards the lookups that index kRows. The test for negative numbers matters because SlotIndex()
// returns -1 for an unknown id, and that result can be passed straight on: English(-1) gives an
// empty text and Translation() a null pointer, with no read outside the table.
bool ValidSlot(int slot) {
  return slot >= 0 && slot < kSlotCount;
}

// Decodes UTF-8 and appends the code points; a malformed sequence becomes U+FFFD, so a broken
// literal shows up as a replacement glyph instead of being silently dropped.
void AppendCodePoints(std::string_view text, std::vector<char32_t>& out) {
  // `i` stands at the first byte of the next sequence to decode. Each turn moves it on by the
  // sequence's length or, after a malformed byte, by 1, so the loop ends for whatever bytes the
  // text holds.
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain char may be signed. Without the cast a lead byte such as 0xD0 could turn into a
    // negative number, pass the test for values below 0x80 and be taken for a one-byte character.
    const auto lead = static_cast<unsigned char>(text[i]);
    // Stays 0 when the byte matches none of the four lead patterns, as with a stray continuation
    // byte (0x80 to 0xBF) or 0xF8 and above. That marks the sequence as malformed further down.
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      // ASCII: the byte is the code point itself, and the continuation loop below has nothing to
      // do.
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // The lead 110xxxxx carries 5 bits of the value. For "é", bytes C3 A9, the lead leaves 3,
      // and the second byte adds its low six bits, 0x29: 3 * 64 + 0x29 = 0xE9.
      length = 2;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      // The lead 1110xxxx carries 4 bits. For "弾", bytes E5 BC BE, the value grows from 5 to 0x17C
      // and then to 0x5F3E.
      length = 3;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      // The lead 11110xxx carries 3 bits. The leads F5 to F7 match here as well, but give values
      // above U+10FFFF and are refused by the range test.
      length = 4;
      cp = lead & 0x07;
    }
    // The length test comes before the continuation bytes are read, so a sequence cut off by the
    // end of the text is malformed and nothing past the view is touched. A last byte of E5
    // announces 3 bytes where 1 is left, and `ok` becomes false.
    bool ok = length > 0 && i + length <= text.size();
    // Starts at 1 because the lead byte's bits are already in `cp`. Testing `ok` in the condition
    // ends the loop at the first bad byte and skips it entirely for a sequence refused above.
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // A continuation byte has the form 10xxxxxx, 0x80 to 0xBF. Anything else means that the
      // sequence broke off early and that this byte may begin a character of its own.
      if ((next & 0xC0) != 0x80) {
        ok = false;
      } else {
        // Makes room for six more bits and fills them with the payload of this byte; its two
        // marker bits are masked off.
        cp = (cp << 6) | (next & 0x3F);
      }
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table gives the smallest value that needs that many bytes. C1 BF decodes to 0x7F, which
    // fits in one byte, so it is below the 0x80 for length 2 and refused. ED A0 80 decodes to
    // 0xD800, a surrogate, and fails the second test. `ok` comes first, so `length` is 1 to 4 when
    // it is used as the index.
    if (ok && (cp < kMinForLength[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) {
      ok = false;
    }
    if (ok) {
      // Repeated characters are appended again each time; sorting and removing duplicates is left
      // to the caller.
      out.push_back(cp);
      i += length;
    } else {
      out.push_back(U'\uFFFD');
      // Steps over one byte, not over the announced length, so a good character right after a
      // broken lead is kept: E5 41 gives U+FFFD and then "A". A sequence cut short after two
      // bytes, E5 BC, gives two replacement characters, as BC is then looked at alone.
      ++i;
    }
  }
}

}  // namespace

// An invalid slot gives an empty text instead of null, so the result can be used as a C string
// without a test.
const char* SlotId(int slot) {
  return ValidSlot(slot) ? kRows[slot].id : "";
}

// The reverse of SlotId(): a linear scan that compares the characters, including their case.
// "Text5" gives 4, while "text5" gives -1. Should two rows share an id, the lower slot is
// returned.
int SlotIndex(const std::string& id) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (id == kRows[slot].id) return slot;
  }
  return -1;
}

// Falls back to an empty text for an invalid slot, unlike Translation(), where null has a meaning
// of its own. This is the text to show when Translation() returns null.
const char* English(int slot) {
  return ValidSlot(slot) ? kRows[slot].english : "";
}

// The order of the names is the order of the columns in Row::translations, so the two have to
// change together. English is not in the list, as it has its own column.
const std::vector<std::string>& TranslatedLanguages() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays good between calls and iterators into the list stay comparable.
  static const std::vector<std::string> kLanguages = {"Russian", "German", "Turkish", "Spanish",
                                                      "Japanese"};
  return kLanguages;
}

// Null covers three cases: an invalid slot, a language without a column (English among them), and
// a text that this language leaves in English. Translation("German", 4) gives "Finde die
// Autoräder.", while Translation("Japanese", 28) is null because "Text29" has no Japanese text. A
// caller that needs to tell the cases apart has to check the slot and the language itself.
const char* Translation(const std::string& language, int slot) {
  if (!ValidSlot(slot)) return nullptr;
  const auto& languages = TranslatedLanguages();
  // The name has to match exactly: "german" or "de" is not found and ends in null.
  const auto it = std::find(languages.begin(), languages.end(), language);
  if (it == languages.end()) return nullptr;
  // The distance from the start of the list is the column: "Russian" is 0, "Turkish" 2 and
  // "Japanese" 4. The entry itself may be null and is returned as it is.
  return kRows[slot].translations[it - languages.begin()];
}

// Gathers the characters of the whole table, so a new row or translation is covered without a
// second list to maintain. The ids are not scanned, and neither are the language names. The work
// is repeated on each call, as nothing is cached.
std::vector<char32_t> UsedCodePoints() {
  std::vector<char32_t> points;
  for (const Row& row : kRows) {
    AppendCodePoints(row.english, points);
    for (const char* text : row.translations) {
      // The null test is required: building a string_view from a null pointer is undefined
      // behaviour. An omitted translation adds nothing of its own, since its English text was
      // collected just above.
      if (text != nullptr) AppendCodePoints(text, points);
    }
  }
  // unique() removes just neighbouring duplicates, so the list has to be sorted first: l, o, l
  // would keep both l's, while l, l, o shrinks to l, o.
  std::sort(points.begin(), points.end());
  // unique() moves the kept values to the front and returns their end without shrinking the
  // vector; erase() then cuts off the leftover tail.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // Line breaks and other control characters have no glyph to bake.
  std::erase_if(points, [](char32_t cp) { return cp < 0x20 || cp == 0x7F; });
  // The result is in ascending order without repeats. The line feed, 0x0A, is gone, but the space,
  // 0x20, stays. If a literal were malformed, U+FFFD would be among the values.
  return points;
}

}  // namespace hh::texts
