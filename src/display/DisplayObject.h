#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointer>

/**
 * The base of every screen, dialog and control: a node of the display tree
 * with children, position, alpha, scale, rotation and visibility, and two
 * hooks — one when the object comes onto the stage (build the content,
 * subscribe) and one when it leaves it (release listeners).
 *
 * A plain DisplayObject draws nothing and lets touches pass through. A
 * control that takes presses calls setHitArea(); it then receives presses
 * anywhere in that rectangle (its children included) and emits clicked() on
 * a release inside it.
 *
 * Highlights and pulses tint an object: its picture, grey-scaled and screened
 * with the tint colour, laid over it by the tint strength (0..1), the look of
 * a colorize effect. Objects whose paint() knows how draw the tint themselves
 * from a copy made once; any other object gets a colorize effect.
 */
class DisplayObject : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(double tintStrength READ tintStrength WRITE setTintStrength)
public:
    explicit DisplayObject(QGraphicsItem *parent = nullptr);
    ~DisplayObject() override;

    /** Adds `child` above the existing children (taking it from a previous parent). */
    void addChild(DisplayObject *child);
    /** Takes `child` off this object (and so off the stage); the caller owns it afterwards. */
    void removeChild(DisplayObject *child);
    /** Takes every DisplayObject child off and deletes it once control returns to the event loop.
     */
    void removeChildren();
    /** Takes `child` off and deletes it once control returns to the event loop. */
    void discardChild(DisplayObject *child);
    /** The DisplayObject children, bottom first. */
    QList<DisplayObject *> displayChildren() const;
    /** Whether `child` is a direct child of this object. */
    bool hasChild(const DisplayObject *child) const;

    /** Whether this object is part of the stage now. */
    bool isOnStage() const { return m_onStage; }

    double alpha() const { return opacity(); }
    void setAlpha(double a) { setOpacity(a); }

    /** The rectangle (own coordinates) in which this object takes presses; empty: none. */
    void setHitArea(const QRectF &r);
    QRectF hitArea() const { return m_hit; }
    /**
     * Whether a press does something: it takes presses and something listens
     * to clicked(), or it acts on presses itself (setActsOnPress()).
     */
    bool isPressable() const;
    /** Marks a control that acts on the press itself rather than through clicked(). */
    void setActsOnPress(bool on) { m_actsOnPress = on; }
    /**
     * What a screen reader says for this object; empty: the texts it shows,
     * or the name of its kind of control.
     */
    void setAccessibleName(const QString &name) { m_accessibleName = name; }
    QString accessibleName() const { return m_accessibleName; }

    /**
     * Keeps `item`, made before it has its place (the buttons a dialog makes
     * in its constructor and places when it is built), and deletes it with
     * this object if it has no parent by then.
     */
    template <typename T> T *keepUntilPlaced(T *item)
    {
        m_unplaced.append(item);
        return item;
    }

    /** The colour the object is tinted towards. */
    void setTintColor(const QColor &c);
    QColor tintColor() const { return m_tintColor; }
    /** How strongly the object is tinted: 0 shows it as it is, 1 fully tinted. */
    void setTintStrength(double s);
    double tintStrength() const { return m_tintStrength; }

    /** Height of the content: the bottom edge of the children's bounding rectangle. */
    double contentHeight() const;

    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

signals:
    void clicked();
    void addedToStage();
    void removedFromStage();

protected:
    /** Called once each time the object comes onto the stage. */
    virtual void onAddedToStage() {}
    /** Called once each time the object leaves the stage. */
    virtual void onRemovedFromStage() {}
    /**
     * Whether paint() draws the tint itself. Such an object repaints only its
     * own rectangle when the tint changes, without an offscreen pass.
     */
    virtual bool paintsTint() const { return false; }

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateStage();

    QRectF m_hit;
    QString m_accessibleName;
    bool m_actsOnPress = false;
    QList<QPointer<QGraphicsObject>> m_unplaced;
    QColor m_tintColor;
    double m_tintStrength = 0;
    bool m_onStage = false;
    bool m_pressed = false;
};
