// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/BmpEncoder.h"

#include "TestRegistry.h"

#include <QImage>
#include <QTest>

namespace {

quint32 read16(const QByteArray& bytes, qsizetype at)
{
    return quint32(quint8(bytes.at(at))) | quint32(quint8(bytes.at(at + 1))) << 8;
}

quint32 read32(const QByteArray& bytes, qsizetype at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

// A picture in which every pixel differs from its neighbours, drawn from four colours so that it
// also fits a small palette without loss.
QImage pattern(int width, int height)
{
    static const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[(x + 2 * y) % 4]);
    }
    return image;
}

} // namespace

class TestBmpEncoder : public QObject {
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<int>("offBits");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("compression");

        QTest::newRow("32 bits: masks, rows need no padding") << 3 << 2 << 32 << 182 << 12 << 3;
        QTest::newRow("24 bits: zero colour area, 9-byte rows padded to 12") << 3 << 2 << 24 << 150 << 12 << 0;
        QTest::newRow("24 bits: 4 pixels fill 12 bytes exactly") << 4 << 3 << 24 << 150 << 12 << 0;
        QTest::newRow("16 bits: masks, 1 pixel padded to 4 bytes") << 1 << 3 << 16 << 118 << 4 << 3;
        QTest::newRow("16 bits: 3 pixels padded to 8 bytes") << 3 << 1 << 16 << 118 << 8 << 3;
        QTest::newRow("8 bits: 256-entry palette, 5 pixels padded to 8") << 5 << 2 << 8 << 1078 << 8 << 0;
        QTest::newRow("single pixel at 32 bits") << 1 << 1 << 32 << 182 << 4 << 3;
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bitCount);
        QFETCH(int, offBits);
        QFETCH(int, rowBytes);
        QFETCH(int, compression);

        const QImage image = pattern(width, height);
        const QByteArray bmp = BmpEncoder::encode(image, bitCount);
        const int imageSize = rowBytes * height;

        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(read32(bmp, 2), quint32(bmp.size()));
        QCOMPARE(bmp.size(), offBits + imageSize);
        QCOMPARE(read32(bmp, 6), 0u); // both reserved fields
        QCOMPARE(read32(bmp, 10), quint32(offBits));
        QCOMPARE(read32(bmp, 14), 40u);
        QCOMPARE(read32(bmp, 18), quint32(width));
        QCOMPARE(read32(bmp, 22), quint32(height));
        QCOMPARE(read16(bmp, 26), 1u);
        QCOMPARE(read16(bmp, 28), quint32(bitCount));
        QCOMPARE(read32(bmp, 30), quint32(compression));
        QCOMPARE(read32(bmp, 34), quint32(imageSize));
        for (int at = 38; at < 54; at += 4)
            QCOMPARE(read32(bmp, at), 0u);

        // Colour area: masks for bit fields, the palette at 8 bits, zeros elsewhere.
        int firstZero = 54;
        if (bitCount == 32) {
            QCOMPARE(read32(bmp, 54), 0x00FF0000u);
            QCOMPARE(read32(bmp, 58), 0x0000FF00u);
            QCOMPARE(read32(bmp, 62), 0x000000FFu);
            firstZero = 66;
        } else if (bitCount == 16) {
            QCOMPARE(read32(bmp, 54), 0xF800u);
            QCOMPARE(read32(bmp, 58), 0x07E0u);
            QCOMPARE(read32(bmp, 62), 0x001Fu);
            firstZero = 66;
        }
        if (bitCount != 8) {
            for (int at = firstZero; at < offBits; ++at)
                QCOMPARE(int(bmp.at(at)), 0);
        }

        // Pixel rows, bottom row first, padding bytes zero.
        for (int y = 0; y < height; ++y) {
            const int row = offBits + (height - 1 - y) * rowBytes;
            for (int x = 0; x < width; ++x) {
                const QRgb expected = image.pixel(x, y);
                QRgb actual = 0;
                if (bitCount == 32) {
                    QCOMPARE(read32(bmp, row + 4 * x) >> 24, 0u);
                    actual = 0xFF000000u | read32(bmp, row + 4 * x);
                } else if (bitCount == 24) {
                    actual = qRgb(
                        quint8(bmp.at(row + 3 * x + 2)), quint8(bmp.at(row + 3 * x + 1)), quint8(bmp.at(row + 3 * x)));
                } else if (bitCount == 16) {
                    const quint32 v = read16(bmp, row + 2 * x);
                    QCOMPARE(v >> 11, quint32(qRed(expected) >> 3));
                    QCOMPARE((v >> 5) & 0x3F, quint32(qGreen(expected) >> 2));
                    QCOMPARE(v & 0x1F, quint32(qBlue(expected) >> 3));
                    continue;
                } else {
                    const int index = quint8(bmp.at(row + x));
                    actual = 0xFF000000u | read32(bmp, 54 + 4 * index);
                }
                QCOMPARE(actual, expected);
            }
            const int used = (width * bitCount + 7) / 8;
            for (int at = used; at < rowBytes; ++at)
                QCOMPARE(int(bmp.at(row + at)), 0);
        }

        // Another reader gets the same picture back.
        if (bitCount != 16) {
            QImage loaded;
            QVERIFY(loaded.loadFromData(bmp, "BMP"));
            QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), image);
        }
    }

    void refusesWhatItCannotEncode_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("bitCount");
        QTest::newRow("null image") << QImage() << 32;
        QTest::newRow("bit count without a layout") << pattern(2, 2) << 12;
        QTest::newRow("one bit per pixel is not offered") << pattern(2, 2) << 1;
    }

    void refusesWhatItCannotEncode()
    {
        QFETCH(QImage, image);
        QFETCH(int, bitCount);
        QVERIFY(BmpEncoder::encode(image, bitCount).isEmpty());
    }
};

VEK_REGISTER_TEST(TestBmpEncoder)
#include "TestBmpEncoder.moc"
