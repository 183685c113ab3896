"""Words installers name group addresses with, per language: rooms, functions
and their abbreviations, as they stand in ETS exports. Written by hand (no
Debian package lists a house's rooms); makecorpus.py --names builds names from
them and from the words of the language's running text.

    namewords.VOCABULARY["fr"].rooms      # ("séjour", "salon", ..., "salle à manger", ...)
    namewords.VOCABULARY["fr"].functions  # ("éclairage", "lumière", "volet", ...)
    namewords.VOCABULARY["fr"].short      # ("Ch.", "SdB", "Ecl.", ...): abbreviations
    namewords.ENGLISH_NAMES.rooms         # ("living room", "kitchen", ...): English names' words
    namewords.CHINESE["GB18030"]          # rooms, functions, English names with the code page's signs

Entries are small letters where the language writes them so (German nouns
keep their capital); an entry may hold several words. Romanian is written with
the comma below; whoever writes it in windows-1250 turns it to the cedilla.
"""

import collections

Vocabulary = collections.namedtuple("Vocabulary", "rooms functions short")


def _v(rooms, functions, short):
    return Vocabulary(tuple(rooms.split("|")), tuple(functions.split("|")), tuple(short.split("|")))


VOCABULARY = {
    "pl": _v("salon|kuchnia|sypialnia|łazienka|przedpokój|korytarz|gabinet|garaż|ogród|taras|piwnica|jadalnia|"
             "pokój dziecięcy|pokój gościnny|strych|schody|pralnia|spiżarnia|kotłownia|hol|wiatrołap|balkon|"
             "pokój dzienny|poddasze",
             "światło|oświetlenie|roleta|rolety|żaluzje|ogrzewanie|temperatura|gniazdo|scena|ściemniacz|"
             "wentylator|zawór|czujnik ruchu|okno|drzwi|brama|alarm|stan|wilgotność|ogrzewanie podłogowe|"
             "klimatyzacja|temperatura zewnętrzna|kinkiet|lampa|włącz|wyłącz|góra|dół|zadana",
             "Sal.|Kuch.|Łaz.|Syp.|Ośw.|Temp.|Gn.|Pok.|Kor.|Wył.|Wł."),
    "cs": _v("obývací pokoj|kuchyň|ložnice|koupelna|předsíň|chodba|pracovna|garáž|zahrada|terasa|sklep|jídelna|"
             "dětský pokoj|pokoj pro hosty|podkroví|schodiště|prádelna|spíž|kotelna|šatna|technická místnost|"
             "balkon|obývák|zádveří",
             "světlo|osvětlení|žaluzie|roleta|topení|teplota|zásuvka|scéna|stmívač|ventilátor|ventil|čidlo|"
             "čidlo vlhkosti|čidlo pohybu|okno|dveře|brána|alarm|stav|vlhkost|podlahové topení|klimatizace|"
             "venkovní teplota|lampa|zapnout|vypnout|nahoru|dolů|požadovaná teplota",
             "Obýv.|Kuch.|Lož.|Koup.|Osv.|Tepl.|Zás.|Pok.|Chod.|Stm.|Žal."),
    "sk": _v("obývačka|kuchyňa|spálňa|kúpeľňa|predsieň|chodba|pracovňa|garáž|záhrada|terasa|pivnica|jedáleň|"
             "detská izba|hosťovská izba|podkrovie|schodisko|práčovňa|špajza|kotolňa|šatník|balkón|"
             "obývacia izba|zádverie",
             "svetlo|osvetlenie|žalúzie|roleta|kúrenie|teplota|zásuvka|scéna|stmievač|ventilátor|ventil|snímač|"
             "snímač vlhkosti|pohybový senzor|okno|dvere|brána|alarm|stav|vlhkosť|podlahové kúrenie|"
             "klimatizácia|vonkajšia teplota|lampa|zapnúť|vypnúť|hore|dole|požadovaná teplota",
             "Kúp.|Obýv.|Spál.|Kuch.|Osv.|Tepl.|Chod.|Zás.|Stm.|Žal."),
    "hu": _v("nappali|konyha|hálószoba|fürdőszoba|előszoba|folyosó|dolgozószoba|garázs|kert|terasz|pince|étkező|"
             "gyerekszoba|vendégszoba|padlás|lépcsőház|mosókonyha|kamra|kazánház|gardrób|erkély|tetőtér|"
             "szélfogó",
             "világítás|lámpa|redőny|árnyékoló|fűtés|hőmérséklet|konnektor|jelenet|fényerőszabályzó|ventilátor|"
             "szelep|érzékelő|mozgásérzékelő|ablak|ajtó|kapu|riasztó|állapot|páratartalom|padlófűtés|klíma|"
             "külső hőmérséklet|be|ki|fel|le|alapjel",
             "Sz.|Fsz.|Em.|Hőm.|Vil.|Nap.|Fürd.|Háló|Red.|Konyha vil."),
    "hr": _v("dnevni boravak|kuhinja|spavaća soba|kupaonica|predsoblje|hodnik|radna soba|garaža|vrt|terasa|"
             "podrum|blagovaonica|dječja soba|soba za goste|potkrovlje|stubište|praonica|ostava|kotlovnica|"
             "garderoba|balkon|dnevna soba",
             "svjetlo|rasvjeta|rolete|žaluzine|grijanje|temperatura|utičnica|scena|prigušivač|ventilator|ventil|"
             "senzor|senzor pokreta|prozor|vrata|alarm|stanje|vlaga|podno grijanje|klima|vanjska temperatura|"
             "lampa|uključi|isključi|gore|dolje|zadana temperatura",
             "Dn. boravak|Kup.|Spav.|Kuh.|Rasvj.|Temp.|Hodn.|Uklj.|Isklj."),
    "sl": _v("dnevna soba|kuhinja|spalnica|kopalnica|predsoba|hodnik|delovna soba|garaža|vrt|terasa|klet|"
             "jedilnica|otroška soba|soba za goste|podstrešje|stopnišče|pralnica|shramba|kotlovnica|garderoba|"
             "balkon|dnevni prostor",
             "luč|razsvetljava|žaluzije|rolete|ogrevanje|temperatura|vtičnica|scena|zatemnilnik|ventilator|"
             "ventil|senzor|senzor gibanja|okno|vrata|alarm|stanje|vlaga|talno ogrevanje|klima|"
             "zunanja temperatura|svetilka|vklop|izklop|gor|dol|želena temperatura",
             "Dn. soba|Kop.|Spal.|Kuh.|Razsv.|Temp.|Otr. soba|Vkl.|Izkl."),
    "ro": _v("sufragerie|bucătărie|dormitor|baie|hol|coridor|birou|garaj|grădină|terasă|pivniță|cameră copii|"
             "cameră oaspeți|mansardă|scări|spălătorie|cămară|centrală termică|dressing|balcon|living|debara",
             "lumină|iluminat|jaluzele|rulou|încălzire|temperatură|priză|scenă|variator|ventilator|ventil|senzor|"
             "senzor de mișcare|fereastră|ușă|poartă|alarmă|stare|umiditate|încălzire în pardoseală|"
             "aer condiționat|temperatură exterioară|lampă|pornit|oprit|sus|jos|temperatură setată",
             "Dorm.|Buc.|Sufr.|Ilum.|Temp.|Cam.|Dorm. 1|Baie 2"),
    "sq": _v("dhomë ndenjjeje|kuzhinë|dhomë gjumi|banjo|korridor|zyrë|garazh|kopsht|tarracë|bodrum|"
             "dhomë ngrënieje|dhoma e fëmijëve|dhoma e miqve|papafingo|shkallë|lavanderi|depo|ballkon|sallon|"
             "hyrje|nënçati",
             "dritë|drita|ndriçim|grila|perde|ngrohje|temperaturë|prizë|skenë|ventilator|valvul|sensor|"
             "sensor lëvizjeje|dritare|derë|portë|alarm|gjendje|lagështi|ngrohje dyshemeje|kondicioner|"
             "temperatura e jashtme|llambë|ndez|fik|lart|poshtë",
             "Dh. gjumi|Kuzh.|Ndr.|Temp.|Dh. 1|Ngr."),
    "de": _v("Wohnzimmer|Küche|Schlafzimmer|Badezimmer|Bad|Flur|Diele|Büro|Arbeitszimmer|Garage|Garten|Terrasse|"
             "Keller|Esszimmer|Kinderzimmer|Gästezimmer|Dachboden|Treppenhaus|Waschküche|Speisekammer|"
             "Heizungsraum|Ankleide|Balkon|Gäste WC|Wintergarten|Eingang|Galerie|Hauswirtschaftsraum",
             "Licht|Beleuchtung|Jalousie|Rollladen|Heizung|Temperatur|Steckdose|Szene|Dimmer|Lüfter|Ventil|"
             "Präsenzmelder|Bewegungsmelder|Fenster|Tür|Tor|Alarm|Status|Luftfeuchte|Fußbodenheizung|Klima|"
             "Außentemperatur|Deckenlicht|Stehlampe|Ein|Aus|Auf|Ab|Rückmeldung|Sollwert|Wert|Markise|"
             "Helligkeit|Fensterkontakt",
             "EG|OG|UG|DG|Whz.|Schlafz.|Bel.|Jal.|Rückm.|Temp.|Stat.|Kizi|Hzg.|Fbh."),
    "fr": _v("séjour|salon|cuisine|chambre|salle de bain|salle d'eau|entrée|couloir|bureau|garage|jardin|"
             "terrasse|cave|salle à manger|chambre d'enfant|chambre d'amis|grenier|escalier|buanderie|cellier|"
             "chaufferie|dressing|balcon|véranda|chambre à coucher|dégagement|mezzanine|palier|"
             "rez-de-chaussée|étage",
             "éclairage|lumière|volet|volets roulants|store|chauffage|température|prise|scène|variateur|"
             "ventilation|vanne|détecteur|détecteur de présence|fenêtre|porte|portail|alarme|état|humidité|"
             "plancher chauffant|climatisation|température extérieure|lampe|applique|plafonnier|marche|arrêt|"
             "montée|descente|pompe à chaleur|machine à laver|cave à vin|défaut|consigne|spots|centralisation",
             "Ch.|SdB|Ecl.|Séj.|Temp.|Cuis.|Ch. 1|RdC|Ét.|Cde|Vol.|Éclair."),
    "es": _v("salón|cocina|dormitorio|baño|cuarto de baño|recibidor|pasillo|despacho|garaje|jardín|terraza|"
             "sótano|comedor|habitación de invitados|dormitorio principal|buhardilla|escalera|lavadero|"
             "despensa|sala de calderas|vestidor|balcón|entrada|aseo|ático|habitación",
             "luz|iluminación|persiana|toldo|calefacción|temperatura|enchufe|escena|regulador|ventilador|"
             "válvula|sensor|detector de presencia|ventana|puerta|portón|alarma|estado|humedad|suelo radiante|"
             "climatización|temperatura exterior|lámpara|aplique|encendido|apagado|subir|bajar|consigna|"
             "luz de la entrada|luces del jardín",
             "Dorm.|Hab.|Ilum.|Temp.|Pers.|Coc.|Hab. 1|Dorm. ppal.|Calef."),
    "pt": _v("sala|sala de estar|cozinha|quarto|casa de banho|hall|corredor|escritório|garagem|jardim|terraço|"
             "cave|sala de jantar|quarto de hóspedes|suite|sótão|escada|lavandaria|despensa|arrumos|closet|"
             "varanda|entrada|marquise|alpendre",
             "luz|iluminação|estore|estores|aquecimento|temperatura|tomada|cena|regulador|ventilador|válvula|"
             "sensor|sensor de presença|janela|porta|portão|alarme|estado|humidade|piso radiante|"
             "ar condicionado|temperatura exterior|candeeiro|ligar|desligar|subir|descer|luz à entrada|"
             "estore à direita|estore à esquerda|iluminação exterior",
             "Qto.|Ilum.|Temp.|Coz.|WC|Qto. 1|Aquec.|Est."),
    "it": _v("soggiorno|salotto|cucina|camera|camera da letto|bagno|ingresso|corridoio|studio|garage|giardino|"
             "terrazzo|cantina|sala da pranzo|cameretta|camera degli ospiti|soffitta|scala|lavanderia|"
             "dispensa|locale caldaia|cabina armadio|balcone|taverna|mansarda|disimpegno",
             "luce|luci|illuminazione|tapparella|tende|riscaldamento|temperatura|presa|scenario|dimmer|"
             "ventilatore|valvola|sensore|sensore di presenza|finestra|porta|cancello|allarme|stato|umidità|"
             "riscaldamento a pavimento|climatizzazione|temperatura esterna|lampada|applique|acceso|spento|su|"
             "giù|porta è aperta|luce è accesa|tapparelle giù",
             "Cam.|Sogg.|Risc.|Temp.|Tapp.|Illum.|Cam. 1|P.T.|P.1"),
    "ca": _v("menjador|sala d'estar|cuina|habitació|dormitori|bany|rebedor|passadís|despatx|garatge|jardí|"
             "terrassa|soterrani|habitació de convidats|golfes|escala|safareig|rebost|sala de calderes|"
             "vestidor|balcó|entrada|lavabo|porxo",
             "llum|llums|il·luminació|persiana|tendal|calefacció|temperatura|endoll|escena|regulador|ventilador|"
             "vàlvula|sensor|detector de presència|finestra|porta|portal|alarma|estat|humitat|terra radiant|"
             "climatització|temperatura exterior|làmpada|encès|apagat|pujar|baixar|consigna",
             "Hab.|Il·lum.|Temp.|Menj.|Hab. 1|Calef.|Pers."),
    "nl": _v("woonkamer|keuken|slaapkamer|badkamer|hal|gang|kantoor|werkkamer|garage|tuin|terras|kelder|eetkamer|"
             "kinderkamer|logeerkamer|zolder|trap|trappenhuis|wasruimte|bijkeuken|stookruimte|inloopkast|"
             "balkon|serre|entree|toilet|overloop|zithoek",
             "licht|verlichting|jaloezie|rolluik|zonwering|verwarming|temperatuur|stopcontact|scène|dimmer|"
             "ventilator|ventiel|sensor|aanwezigheidsmelder|bewegingsmelder|raam|deur|poort|alarm|status|"
             "luchtvochtigheid|vloerverwarming|airco|buitentemperatuur|lamp|wandlamp|aan|uit|op|neer|"
             "terugmelding|gevelverlichting|privé|één|café",
             "Wk.|Slk.|Bk.|Verl.|Temp.|Slpk. 1|Vl.verw."),
    "da": _v("stue|køkken|soveværelse|badeværelse|bad|entré|gang|kontor|garage|have|terrasse|kælder|spisestue|"
             "børneværelse|gæsteværelse|loft|trappe|bryggers|depot|fyrrum|altan|udestue|toilet|værksted|"
             "alrum|carport",
             "lys|belysning|persienne|rullegardin|markise|varme|temperatur|stikkontakt|scene|lysdæmper|"
             "ventilator|ventil|sensor|bevægelsessensor|vindue|dør|port|alarm|status|luftfugtighed|gulvvarme|"
             "aircondition|udetemperatur|lampe|loftslampe|tænd|sluk|op|ned|spot",
             "Sovevær.|Badev.|Køk.|Temp.|Bel.|Vær. 1|Gulvv."),
    "nb": _v("stue|kjøkken|soverom|bad|baderom|gang|entré|kontor|garasje|hage|terrasse|kjeller|spisestue|"
             "barnerom|gjesterom|loft|trapp|vaskerom|bod|fyrrom|garderobe|balkong|vinterhage|toalett|"
             "hovedsoverom|stue nede|stue oppe",
             "lys|belysning|persienne|rullegardin|markise|varme|temperatur|stikkontakt|scene|dimmer|vifte|"
             "ventil|sensor|bevegelsessensor|vindu|dør|port|alarm|status|luftfuktighet|gulvvarme|varmepumpe|"
             "utetemperatur|lampe|taklampe|på|av|opp|ned|downlights",
             "Sov.|Kjøk.|Temp.|Bel.|Sov. 1|Bad 1. et.|Gulvv."),
    "sv": _v("vardagsrum|kök|sovrum|badrum|hall|korridor|kontor|arbetsrum|garage|trädgård|altan|källare|"
             "matsal|barnrum|gästrum|vind|trappa|tvättstuga|förråd|pannrum|klädkammare|balkong|uterum|toalett|"
             "entré|allrum|groventré",
             "ljus|belysning|persienn|rullgardin|markis|värme|temperatur|uttag|scen|dimmer|fläkt|ventil|givare|"
             "rörelsevakt|närvarogivare|fönster|dörr|port|larm|status|luftfuktighet|golvvärme|värmepump|"
             "utetemperatur|lampa|taklampa|på|av|upp|ner|spotlights",
             "Sovr.|Vardagsr.|Temp.|Bel.|Sovr. 1|Golvv.|Kök 1"),
    "fi": _v("olohuone|keittiö|makuuhuone|kylpyhuone|eteinen|käytävä|työhuone|autotalli|puutarha|terassi|"
             "kellari|ruokailuhuone|lastenhuone|vierashuone|ullakko|portaikko|kodinhoitohuone|varasto|"
             "tekninen tila|vaatehuone|parveke|sauna|pesuhuone|aula|tuulikaappi",
             "valo|valot|valaistus|sälekaihdin|rullaverho|markiisi|lämmitys|lämpötila|pistorasia|tilanne|"
             "himmennin|tuuletin|venttiili|anturi|liiketunnistin|ikkuna|ovi|portti|hälytys|tila|kosteus|"
             "lattialämmitys|ilmalämpöpumppu|ulkolämpötila|lamppu|kattovalo|päälle|pois|ylös|alas|asetusarvo",
             "Mh.|Oh.|Kh.|Lämp.|Valaist.|Mh. 1|Lattialämm.|Khh."),
    "is": _v("stofa|eldhús|svefnherbergi|baðherbergi|bað|anddyri|gangur|skrifstofa|bílskúr|garður|verönd|"
             "kjallari|borðstofa|barnaherbergi|gestaherbergi|háaloft|stigi|stigagangur|þvottahús|geymsla|"
             "tæknirými|fataherbergi|svalir|sólstofa|salerni|þak|forstofa|hjónaherbergi",
             "ljós|lýsing|gluggatjöld|rúllugardína|hiti|hitastig|innstunga|sena|dimmir|vifta|loki|skynjari|"
             "hreyfiskynjari|gluggi|þakgluggi|hurð|hlið|viðvörun|staða|raki|gólfhiti|varmadæla|útihiti|lampi|"
             "loftljós|kveikt|slökkt|upp|niður|stillt hitastig",
             "Svefnh.|Baðh.|Hitast.|Eldh.|Herb. 1|Gólfh."),
    "tr": _v("salon|oturma odası|mutfak|yatak odası|banyo|antre|koridor|çalışma odası|garaj|bahçe|teras|bodrum|"
             "yemek odası|çocuk odası|misafir odası|çatı katı|merdiven|çamaşır odası|kiler|kazan dairesi|"
             "giyinme odası|balkon|kış bahçesi|giriş|tuvalet|ebeveyn banyosu",
             "ışık|aydınlatma|panjur|jaluzi|perde|ısıtma|sıcaklık|priz|senaryo|dimmer|fan|vana|sensör|"
             "hareket sensörü|pencere|kapı|bahçe kapısı|alarm|durum|nem|yerden ısıtma|klima|dış sıcaklık|"
             "lamba|avize|açık|kapalı|aç|kapat|yukarı|aşağı|ayar sıcaklığı",
             "Ç.ODASI|Ç. Odası|Y.Odası|M.Odası|Sıc.|Aydın.|Y.O. 1|Zemin kat|1.Kat"),
    "ru": _v("гостиная|кухня|спальня|ванная|санузел|прихожая|коридор|кабинет|гараж|сад|терраса|подвал|столовая|"
             "детская|гостевая|мансарда|лестница|прачечная|кладовая|котельная|гардеробная|балкон|веранда|холл|"
             "туалет|кухня-гостиная",
             "свет|освещение|жалюзи|рольставни|шторы|отопление|температура|розетка|сценарий|диммер|вентилятор|"
             "клапан|датчик|датчик движения|окно|дверь|ворота|тревога|статус|состояние|влажность|тёплый пол|"
             "кондиционер|температура на улице|люстра|бра|вкл|выкл|вверх|вниз|подсветка|уставка",
             "Осв.|Гост.|Спал.|Кух.|Темп.|Вкл.|Выкл.|Эт. 1|Т. пол|Дет."),
    "uk": _v("вітальня|кухня|спальня|ванна кімната|санвузол|передпокій|коридор|кабінет|гараж|сад|тераса|підвал|"
             "їдальня|дитяча|гостьова кімната|мансарда|сходи|пральня|комора|котельня|гардероб|балкон|веранда|"
             "хол|туалет",
             "світло|освітлення|жалюзі|ролети|штори|опалення|температура|розетка|сценарій|димер|вентилятор|"
             "клапан|датчик|датчик руху|вікно|двері|ворота|тривога|стан|вологість|тепла підлога|кондиціонер|"
             "зовнішня температура|люстра|бра|увімк|вимк|вгору|вниз|підсвітка|уставка",
             "Осв.|Віт.|Сп.|Кух.|Темп.|Пов. 1|Т. підлога|Дит."),
    "be": _v("гасцёўня|кухня|спальня|ванны пакой|санвузел|пярэдні пакой|калідор|кабінет|гараж|сад|тэраса|падвал|"
             "сталовая|дзіцячы пакой|гасцявы пакой|мансарда|лесвіца|пральня|кладоўка|кацельня|гардэроб|"
             "балкон|веранда|хол|прыбіральня",
             "святло|асвятленне|жалюзі|ралеты|шторы|ацяпленне|тэмпература|разетка|сцэнар|дымер|вентылятар|"
             "клапан|датчык|датчык руху|акно|дзверы|вароты|трывога|стан|вільготнасць|цёплая падлога|"
             "кандыцыянер|вонкавая тэмпература|люстра|бра|укл|выкл|уверх|уніз|падсветка",
             "Асв.|Гасц.|Сп.|Кух.|Тэмп.|Пав. 1|Дзіц."),
    "bg": _v("хол|дневна|кухня|спалня|баня|антре|коридор|кабинет|гараж|градина|тераса|мазе|трапезария|"
             "детска стая|стая за гости|таван|стълбище|пералня|килер|котелно|гардероб|балкон|веранда|тоалетна",
             "осветление|светлина|лампа|щори|ролетни щори|завеси|отопление|температура|контакт|сцена|димер|"
             "вентилатор|клапан|датчик|датчик за движение|прозорец|врата|порта|аларма|състояние|влажност|"
             "подово отопление|климатик|външна температура|полилей|аплик|вкл|изкл|нагоре|надолу",
             "Осв.|Сп.|Дн.|Темп.|Ет. 1|Дет. стая"),
    "sr": _v("дневна соба|кухиња|спаваћа соба|купатило|предсобље|ходник|радна соба|гаража|башта|тераса|подрум|"
             "трпезарија|дечја соба|соба за госте|поткровље|степениште|вешерница|остава|котларница|гардероба|"
             "балкон|веранда|тоалет",
             "светло|осветљење|ролетне|жалузине|завесе|грејање|температура|утичница|сцена|димер|вентилатор|"
             "вентил|сензор|сензор покрета|прозор|врата|капија|аларм|стање|влажност|подно грејање|клима|"
             "спољна температура|лампа|лустер|укључи|искључи|горе|доле",
             "Осв.|Дн. соба|Сп. соба|Куп.|Темп.|Спрат 1"),
    "mk": _v("дневна соба|кујна|спална соба|бања|ходник|работна соба|гаража|градина|тераса|подрум|трпезарија|"
             "детска соба|соба за гости|поткровје|скали|перална|остава|котларница|гардероба|балкон|веранда|"
             "тоалет",
             "светло|осветлување|ролетни|ролетна|завеси|греење|температура|приклучок|сцена|димер|вентилатор|"
             "вентил|сензор|сензор за движење|прозорец|врата|порта|аларм|состојба|влажност|подно греење|клима|"
             "надворешна температура|ламба|лустер|вклучи|исклучи|горе|долу",
             "Осв.|Дн. соба|Сп. соба|Темп.|Кат 1"),
    "el": _v("σαλόνι|καθιστικό|κουζίνα|υπνοδωμάτιο|κρεβατοκάμαρα|μπάνιο|λουτρό|χολ|διάδρομος|γραφείο|γκαράζ|"
             "κήπος|βεράντα|υπόγειο|τραπεζαρία|παιδικό δωμάτιο|ξενώνας|σοφίτα|σκάλα|πλυσταριό|αποθήκη|"
             "λεβητοστάσιο|ντουλάπα|μπαλκόνι|είσοδος|ρετιρέ|ισόγειο",
             "φως|φώτα|φωτισμός|ρολά|ρολό|τέντα|θέρμανση|θερμοκρασία|πρίζα|σενάριο|ντίμερ|ανεμιστήρας|βάνα|"
             "αισθητήρας|αισθητήρας κίνησης|παράθυρο|πόρτα|αυλόπορτα|συναγερμός|κατάσταση|υγρασία|"
             "ενδοδαπέδια θέρμανση|κλιματισμός|εξωτερική θερμοκρασία|λάμπα|πολυέλαιος|απλίκα|ανοιχτό|κλειστό|"
             "πάνω|κάτω|επιθυμητή θερμοκρασία",
             "Υπν.|Υπν. 1|Σαλ.|Κουζ.|Μπ.|Διαδρ.|Θερμ.|Φωτ.|Ορ. 1|Ισόγ."),
}

# English words and Latin brands and abbreviations that names in every
# language hold, Cyrillic and Greek ones too ("Свет LED", "Датчик CO2").
ENGLISH = ("Light", "Dimmer", "Status", "Switch", "Scene", "Blind", "Valve", "Heating", "Value", "Feedback",
           "Alarm", "Setpoint", "Fan", "Spot", "Downlight", "Master", "Central", "All off", "On/Off")
LATIN_MARKS = ("LED", "DALI", "KNX", "RGB", "RGBW", "CO2", "PIR", "HVAC", "TV", "USB", "DMX", "Wi-Fi", "UV",
               "AV", "A1", "B2")

# English names as installers write them where English is the project's
# language (a hotel's, an office's, a villa's on a Chinese PC): rooms,
# functions and their abbreviations, floors. makecorpus.py --english puts
# one Chinese word among them.
ENGLISH_NAMES = _v("living room|kitchen|master bedroom|bedroom|guest room|bathroom|toilet|hall|lobby|corridor|"
                   "stair|staircase|garage|garden|terrace|balcony|basement|study|dining room|laundry|store room|"
                   "office|meeting room|reception|lift lobby|car park|gym|pool|suite|entrance|pantry|roof|"
                   "kids room|walk-in closet|family room|lounge|porch|driveway|plant room",
                   "light|lights|downlight|spot|spotlight|LED strip|pendant|wall light|chandelier|curtain|"
                   "sheer|blind|shutter|AC|aircon|floor heating|fresh air|scene|all on|all off|temperature|"
                   "dimmer|switch|status|socket|fan|feedback|setpoint|on/off|up/down|stop|valve|mode|"
                   "humidity|sensor|PIR|alarm|door|gate|music",
                   "GF|1F|2F|3F|B1|LR|MBR|BR1|BR2|Kit|Bth|WC|Lt|Lts|DL|Crt|Blnd|FCU|AHU|Corr.|Rm 1|Rm 2|"
                   "Rm.|Ext.|Temp.|Sw.|Fb")

# The Chinese code pages: rooms and functions (a name is a room and a
# function run together or apart, with a floor or number), English words,
# and the signs English names from a PC of code page 936 hold. Big5 writes
# traditional characters; its English names stay ASCII.
Chinese = collections.namedtuple("Chinese", "rooms functions floors english signs")

CHINESE = {
    "GB18030": Chinese(
        ("客厅", "主卧", "次卧", "厨房", "餐厅", "书房", "卫生间", "阳台", "走廊", "会议室", "大堂", "前台",
         "办公室", "车库", "花园", "楼梯", "地下室", "茶室", "儿童房", "衣帽间", "影音室", "露台", "门厅"),
        ("灯", "筒灯", "射灯", "灯带", "吊灯", "壁灯", "窗帘", "纱帘", "空调", "地暖", "新风", "场景", "全开",
         "全关", "温度", "调光", "开关", "状态", "插座", "风机"),
        ("一楼", "二楼", "三楼", "1F", "2F", "B1"),
        ("Meeting room", "Lobby", "Office", "Room", "Hall", "Light", "Zone", "Floor", "Area", "Suite",
         "Corridor", "Lamp", "Curtain", "Scene"),
        ("№", "℃", "①", "②", "③", "Ⅱ", "Ⅲ", "×", "—", "·", "±", "※", "→", "°", "＃", "（1）")),
    "Big5": Chinese(
        ("客廳", "主臥", "次臥", "廚房", "餐廳", "書房", "浴室", "陽台", "走廊", "會議室", "大廳", "櫃台",
         "辦公室", "車庫", "花園", "樓梯", "地下室", "頂樓", "兒童房", "更衣室", "視聽室", "露台", "玄關"),
        ("燈", "筒燈", "投射燈", "燈條", "吊燈", "壁燈", "窗簾", "紗簾", "空調", "地暖", "新風", "場景", "全開",
         "全關", "溫度", "調光", "開關", "狀態", "插座", "風機"),
        ("一樓", "二樓", "三樓", "1F", "2F", "B1"),
        ("Meeting room", "Lobby", "Office", "Room", "Hall", "Light", "Zone", "Floor"),
        ()),
}

# Rooms and functions of languages the letter tables lack, in the Windows
# code page their PCs write, each word one that code page can write: the
# Mongolian, Kazakh, Tatar and Kyrgyz words hold none of "ө", "ү", "ә", "ғ",
# "қ", "ң", "ұ", "һ", "җ" (1251 lacks them: Mongolian "унтлагын өрөө" and
# Kazakh "жарық" cannot be written), the Azerbaijani ones no "ə" (1254 lacks
# it). Kurmanji writes "ê", "î", "û", "ç" as 1252 does and "ş" as 1254.
OtherLanguage = collections.namedtuple("OtherLanguage", "name code_page words")

OTHER_LANGUAGES = {
    "mn": OtherLanguage("Mongolian", "windows-1251", _v(
        "гал тогоо|коридор|хонгил|тагт|гараж|цэцэрлэг|орц|зоорь|жорлон|шат|дээвэр|хашаа|оффис",
        "гэрэл|агааржуулалт|халаалт|хаалга|цонх|чийгшил|дохиолол|температур|шалны халаалт|асаах|"
        "унтраах|сэнс|мэдрэгч|байдал|тохиргоо|дээш|доош|агааржуулагч|гадна температур|халуун ус|"
        "цахилгаан|унтраалга",
        "Гэр.|Халаа.|Агаар.|Темп.")),
    "kk": OtherLanguage("Kazakh", "windows-1251", _v(
        "асхана|кіреберіс|кабинет|гараж|балкон|шатыр|холл|бау",
        "шам|шамдар|жылыту|желдету|есік|терезе|дабыл|перде|жылы еден|температура|желдеткіш|жылу|ашу|"
        "жабу|розетка|кондиционер",
        "Жыл.|Желд.|Темп.")),
    "tt": OtherLanguage("Tatar", "windows-1251", _v(
        "бакча|ишегалды|коридор|подвал|гараж|балкон|чарлак|мунча|кабинет",
        "яктырту|ут|ишек|капка|кабызу|ябу|ачу|ачык|ябык|лампа|температура|тавыш|ут кабызу",
        "Якт.|Темп.")),
    "ky": OtherLanguage("Kyrgyz", "windows-1251", _v(
        "ашкана|даараткана|короо|гараж|балкон|чатыр|кабинет",
        "жарык|жылытуу|эшик|терезе|желдеткич|шам|абал|жабуу|ачуу|температура|кондиционер",
        "Жыл.|Темп.")),
    "ku": OtherLanguage("Kurmanji", "windows-1254", _v(
        "odeya razanê|odeya rûniştinê|metbex|serşok|serşokxane|korîdor|baxçe|balkon|garaj|jêrzemîn|"
        "odeya mêvanan|odeya zarokan|têketin|banî|nivîsgeh",
        "ronahî|lampe|germkirin|germahî|derî|pencere|perde|fan|alarm|vekirî|girtî|vêxistin|vemirandin|"
        "şilî|rewş|dîmen",
        "Od.|Ron.|Germ.")),
    "az": OtherLanguage("Azerbaijani", "windows-1254", _v(
        "yataq otağı|qonaq otağı|uşaq otağı|bağ|qaraj|balkon|koridor|çardaq|giriş|ofis|hamam",
        "işıq|işıqlandırma|qızdırma|qapı|havalandırma|açıq|bağlı|söndür|yandır|kondisioner|jalüzi|"
        "ventilyator|temperatur|isti su|soyuq su",
        "Yat.|Qon.|İşıq.")),
    "fo": OtherLanguage("Faroese", "windows-1252", _v(
        "stova|køkur|svøvnkamar|baðirúm|gongd|kjallari|garasja|urtagarður|skrivstova|trappa|loft|"
        "vaskirúm|forstova|barnakamar|gestakamar",
        "ljós|hiti|hitastig|gólvhiti|vindeyga|hurð|gardin|útiljós|tendra|sløkkja|upp|niður|stýring|støða",
        "Svøvnk.|Køk.|Hitast.")),
    "lb": OtherLanguage("Luxembourgish", "windows-1252", _v(
        "Stuff|Kiche|Schlofzëmmer|Buedzëmmer|Gank|Keller|Garage|Gaart|Terrass|Büro|Trap|Späicher|"
        "Kannerzëmmer|Iesszëmmer|Wäschkummer|Entrée|Trëppen",
        "Luucht|Liicht|Heizung|Temperatur|Rollo|Dier|Fënster|Alarm|Ventilatioun|Bewegungsmelder|un|aus|"
        "Buedemheizung|Fiichtegkeet",
        "Schlofz.|Buedz.|Temp.")),
    "ga": OtherLanguage("Irish", "windows-1252", _v(
        "seomra suí|cistin|seomra leapa|seomra folctha|halla|oifig|garáiste|gairdín|íoslach|áiléar|"
        "staighre|seomra bia|seomra níocháin|bealach isteach|leithreas",
        "solas|soilse|soilsiú|téamh|teocht|dallóg|doras|fuinneog|aláram|aerú|lasta|múchta|suas|síos|"
        "téamh faoin urlár|braiteoir|stádas",
        "S. suí|S. leapa|Téamh")),
    "gd": OtherLanguage("Scottish Gaelic", "windows-1252", _v(
        "seòmar-suidhe|cidsin|seòmar-cadail|seòmar-ionnlaid|talla|oifis|gàrradh|staidhre|lobhta|"
        "taigh-beag",
        "solas|teas|teòthachd|doras|uinneag|rabhadh|air|dheth|suas|sìos|cùirtear",
        "S.-cadail|Teòth.")),
}
