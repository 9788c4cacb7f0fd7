package p;

public class Sub extends Base {
}
